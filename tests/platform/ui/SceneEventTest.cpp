/*
 * Checks how a SceneEvent calls component methods by name with one optional typed argument. Tests
 * fill event.calls, invoke the event, then compare the receiver's ordered record of calls and the
 * captured log. Accepted calls must leave the log empty, while refused ones must leave a warning
 * and no record. The last test loads the same kind of calls from a scene file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/World.h"
#include "platform/ui/SceneEvent.h"

namespace gw::testing {

// Records every call it receives as "Method(value)".
struct ArgumentReceiver : Behaviour {
  // Kept in call order, so comparing the whole list checks order, values and the absence of extra
  // calls at once.
  std::vector<std::string> received;

  static void Methods(MethodList<ArgumentReceiver>& m) {
    // The strings are the names that calls and scene files use to find a method, so renaming one
    // breaks them without a compile error.
    m.method("Count", &ArgumentReceiver::Count);
    m.method("TakeInt", &ArgumentReceiver::TakeInt);
    m.method("TakeFloat", &ArgumentReceiver::TakeFloat);
    m.method("TakeBool", &ArgumentReceiver::TakeBool);
    m.method("TakeString", &ArgumentReceiver::TakeString);
  }
  void Count() { received.push_back("Count()"); }
  void TakeInt(int value) { received.push_back("TakeInt(" + std::to_string(value) + ")"); }
  // std::to_string writes a float with six decimals, so 1.25 is recorded as "1.250000".
  void TakeFloat(float value) { received.push_back("TakeFloat(" + std::to_string(value) + ")"); }
  void TakeBool(bool value) {
    received.push_back(std::string("TakeBool(") + (value ? "true" : "false") + ")");
  }
  void TakeString(const std::string& value) { received.push_back("TakeString(" + value + ")"); }
};

struct EventHolder : Behaviour {
  SceneEvent sceneEvent;
  // Makes the event a named field, so that loading a scene can fill it from the file.
  static void Fields(FieldList<EventHolder>& f) { f.field("sceneEvent", &EventHolder::sceneEvent); }
};

namespace {

// A value of the given type ("2" for a string, so a mistyped number is what it stands for).
MethodArgument SampleOf(ArgumentType type) {
  switch (type) {
    case ArgumentType::Int:
      return MethodArgument::Int(1);
    case ArgumentType::Float:
      return MethodArgument::Float(1.f);
    case ArgumentType::Bool:
      return MethodArgument::Bool(true);
    case ArgumentType::String:
      return MethodArgument::String("2");
    case ArgumentType::None:
      break;
  }
  // A default argument means that no value is given, which the warnings report as "gives none".
  return MethodArgument();
}

class SceneEventTest : public ::testing::Test {
 protected:
  SceneEventTest() : receiver(GameObject::Create("Receiver").AddComponent<ArgumentReceiver>()) {}

  void Call(std::string method, MethodArgument argument = {}) {
    event.calls.push_back({Ref<Behaviour>(receiver), std::move(method), std::move(argument)});
  }

  // Members are built in declaration order, and receiver is created in the engine's world, so the
  // engine has to stay first.
  Engine engine;
  ArgumentReceiver& receiver;
  SceneEvent event;
};

TEST_F(SceneEventTest, EachArgumentTypeReachesItsMethod) {
  Call("TakeInt", MethodArgument::Int(-7));
  Call("TakeFloat", MethodArgument::Float(1.25f));
  Call("TakeBool", MethodArgument::Bool(false));
  Call("TakeBool", MethodArgument::Bool(true));
  Call("TakeString", MethodArgument::String(""));
  Call("TakeString", MethodArgument::String("hello"));
  // Capturing has to start before Invoke, or a warning from these calls would be missed by the
  // check for an empty log.
  LogCapture log;
  event.Invoke();
  EXPECT_EQ(receiver.received,
            (std::vector<std::string>{"TakeInt(-7)", "TakeFloat(1.250000)", "TakeBool(false)",
                                      "TakeBool(true)", "TakeString()", "TakeString(hello)"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneEventTest, CallsWithoutArgumentWorkAsBefore) {
  // The argument is left out of the initialiser on purpose: a call written with just a target and
  // a method must still work.
  event.calls.push_back({Ref<Behaviour>(receiver), "Count"});
  int listened = 0;
  event.AddListener([&] { ++listened; });
  LogCapture log;
  event.Invoke();
  EXPECT_EQ(receiver.received, std::vector<std::string>{"Count()"});
  EXPECT_EQ(listened, 1);
  EXPECT_TRUE(log.lines().empty());
}

// A finished hint destroys itself while lights still fire calls at it: a destroyed target is skipped
// quietly, while a call that never had a target is an authoring fault.
TEST_F(SceneEventTest, DestroyedTargetsAreSkippedQuietlyAndMissingOnesWarn) {
  auto& doomed = GameObject::Create("Doomed").AddComponent<ArgumentReceiver>();
  event.calls.push_back({Ref<Behaviour>(doomed), "Count"});
  // The event keeps its Ref to the component, but the plain reference doomed must not be used from
  // here on.
  DestroyImmediate(doomed.gameObject());
  LogCapture log;
  event.Invoke();
  EXPECT_TRUE(log.lines().empty());
  // An empty Ref differs from one whose target has died. The destroyed call is still in the list,
  // so this second Invoke goes over both.
  event.calls.push_back({Ref<Behaviour>(), "Count"});
  event.Invoke();
  EXPECT_TRUE(log.Contains("Event call 'Count' has no target", LogType::Warning));
}

// A mismatched call is skipped with a warning naming the object, the method and what it expects; the calls
// after it still run.
TEST_F(SceneEventTest, MismatchedArgumentsWarnAndSkipTheCall) {
  struct Case {
    std::string method;
    ArgumentType given;
    std::string warning;
  };
  // Arguments are matched by exact type and not converted: TakeFloat refuses an Int, and TakeInt
  // refuses the string "2" although it reads as a number.
  const std::vector<Case> cases = {
      {"TakeInt", ArgumentType::None,
       "'Receiver' method 'TakeInt' expects an argument of type Int, but the call gives none"},
      {"TakeInt", ArgumentType::String,
       "'Receiver' method 'TakeInt' expects an argument of type Int, but the call gives one of type String"},
      {"TakeFloat", ArgumentType::Int,
       "'Receiver' method 'TakeFloat' expects an argument of type Float, but the call gives one of type Int"},
      {"TakeBool", ArgumentType::None,
       "'Receiver' method 'TakeBool' expects an argument of type Bool, but the call gives none"},
      {"TakeString", ArgumentType::Bool,
       "'Receiver' method 'TakeString' expects an argument of type String, but the call gives one of type "
       "Bool"},
      {"Count", ArgumentType::Int,
       "'Receiver' method 'Count' expects no argument, but the call gives one of type Int"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // All cases share one fixture, so calls and records left from the previous case would spoil
    // the exact comparison below.
    event.calls.clear();
    receiver.received.clear();
    Call(c.method, SampleOf(c.given));
    // A valid call after the bad one shows that the event carries on. Its 9 is a value SampleOf
    // does not produce, so the record can't be mistaken for the refused call.
    Call("TakeInt", MethodArgument::Int(9));
    LogCapture log;
    event.Invoke();
    EXPECT_TRUE(log.Contains(c.warning, LogType::Warning));
    EXPECT_EQ(receiver.received, std::vector<std::string>{"TakeInt(9)"});
  }
}

// A delayed call has no value to give, so a method that needs one is refused when it is scheduled.
TEST_F(SceneEventTest, DelayedCallsRefuseMethodsThatNeedAnArgument) {
  LogCapture log;
  // This is the component's own delayed call by name, not SceneEvent::Invoke, and it has no
  // parameter for an argument.
  receiver.Invoke("TakeInt", 0.f);
  // Running the engine gives the zero-delay call its chance to fire, so an empty record means that
  // it was refused and not just still waiting.
  engine.Run(2);
  EXPECT_TRUE(receiver.received.empty());
  EXPECT_TRUE(log.Contains("ArgumentReceiver.TakeInt couldn't be called", LogType::Warning));
}

TEST_F(SceneEventTest, ArgumentsAreReadFromTheSceneFileAndKeptByCopies) {
  // Both component types must be registered before the scene is loaded, since the file refers to
  // them by name.
  RegisterComponent<ArgumentReceiver>();
  RegisterComponent<EventHolder>();
  AssetDatabase assets{GW_UI_FIXTURES};
  assets.LoadScene("Calls", engine.world().activeScene());
  auto* holder = GameObject::Find("Caller")->GetComponent<EventHolder>();
  auto* fileReceiver = GameObject::Find("FileReceiver")->GetComponent<ArgumentReceiver>();
  // Invoking the copy rather than the loaded event shows that copying keeps targets, method names
  // and arguments.
  SceneEvent copy = holder->sceneEvent;
  copy.Invoke();
  // These values come from the "Calls" scene file, so the two must be changed together.
  EXPECT_EQ(fileReceiver->received, (std::vector<std::string>{"Count()", "TakeInt(2)", "TakeFloat(0.500000)",
                                                              "TakeBool(true)", "TakeString(Tap a Car)"}));
}

}  // namespace
}  // namespace gw::testing
