/*
 * Pins down how gw::Event stores and raises handlers: their order, when two count as equal, which
 * duplicate is removed, what a change during a raise does, and how a payload is passed. Most
 * handlers append to one Calls list, so a single comparison shows both who ran and in what order.
 */
#include "core/events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CoreTests {
namespace {

using Calls = std::vector<std::string>;

struct Listener {
  Calls* calls;
  std::string name;
  void Hit() { calls->push_back(name); }
  void Other() { calls->push_back(name + ".other"); }
};

// FreeHit has no owner through which to reach the fixture's list, so a test must point this at its
// own `calls` before raising.
Calls* g_freeCalls = nullptr;
void FreeHit() {
  g_freeCalls->push_back("free");
}

// An owner whose handler method sits in its second base, as interface-implementing behaviours do.
struct Named {
  virtual ~Named() = default;
  std::string label = "named";
};
struct Tappable {
  virtual ~Tappable() = default;
  Calls* calls = nullptr;
  void Tap() { calls->push_back("tap"); }
};
// Tappable is the second base, so its part of a Button normally lies at another address than the
// Button itself.
struct Button : Named, Tappable {};

class EventTest : public ::testing::Test {
 protected:
  Calls calls;
  Listener a{&calls, "a"};
  Listener b{&calls, "b"};
  gw::Event<> slot;
};

TEST_F(EventTest, RaisingWithoutHandlersDoesNothing) {
  slot.Invoke();
  gw::Event<int, std::string> withPayload;
  withPayload.Invoke(3, "x");
  EXPECT_EQ(slot.HandlerCount(), 0u);
}

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
  // Uses the three ways to subscribe: owner by reference, owner by pointer, and a handler built in
  // braces.
  slot.Add(b, &Listener::Hit);
  slot.Add(&a, &Listener::Hit);
  slot += {a, &Listener::Other};
  slot.Invoke();
  EXPECT_EQ(calls, (Calls{"b", "a", "a.other"}));
}

TEST_F(EventTest, RemoveTakesBackTheLastEqualHandler) {
  slot.Add(a, &Listener::Hit);
  slot.Add(b, &Listener::Hit);
  slot.Add(a, &Listener::Hit);
  // The list is a, b, a at this point; taking the last a leaves a, b.
  slot.Remove(a, &Listener::Hit);
  slot.Invoke();
  EXPECT_EQ(calls, (Calls{"a", "b"})) << "removing the first occurrence would give b, a";
}

TEST_F(EventTest, EqualMeansSameOwnerAndSameMethod) {
  slot.Add(a, &Listener::Hit);
  // Neither removal matches: the first names another owner, the second another method.
  slot.Remove(b, &Listener::Hit);
  slot.Remove(a, &Listener::Other);
  EXPECT_EQ(slot.HandlerCount(), 1u);
  slot -= {&a, &Listener::Hit};
  EXPECT_EQ(slot.HandlerCount(), 0u);
  slot.Remove(a, &Listener::Hit);  // nothing left to remove
  EXPECT_EQ(slot.HandlerCount(), 0u);
}

TEST_F(EventTest, OwnerSeenThroughAnotherBaseIsTheSameOwner) {
  Button button;
  button.calls = &calls;
  slot.Add(button, &Tappable::Tap);
  Tappable& asTappable = button;
  // Add was given a Button and Remove gets a Tappable, whose address may differ; if raw addresses
  // of the two were compared, the handler would stay.
  slot.Remove(asTappable, &Tappable::Tap);
  EXPECT_EQ(slot.HandlerCount(), 0u);
}

TEST_F(EventTest, CallablesWithoutOwnerKeepTheirOwnIdentity) {
  g_freeCalls = &calls;
  const gw::Event<>::Handler first([this] { calls.push_back("lambda"); });
  const gw::Event<>::Handler lookalike([this] { calls.push_back("lambda"); });
  slot += first;
  slot += &FreeHit;
  slot -= lookalike;  // built separately: not the same handler
  EXPECT_EQ(slot.HandlerCount(), 2u);
  slot.Invoke();
  EXPECT_EQ(calls, (Calls{"lambda", "free"}));

  const gw::Event<>::Handler copy = first;
  slot -= copy;
  // A free function is known by its pointer, so a handler newly made from &FreeHit matches the one
  // added above.
  slot -= &FreeHit;
  EXPECT_EQ(slot.HandlerCount(), 0u);
}

// In the first raise `a` still runs although OneShot has just removed itself ahead of it, and
// `next`, added meanwhile, does not. The second raise sees the changed list, a then late.
TEST_F(EventTest, RaiseUsesTheListAsItWasWhenItStarted) {
  // Takes itself out and brings in `next` while the slot is being raised.
  struct OneShot {
    gw::Event<>* slot;
    Calls* calls;
    gw::Event<>::Handler next;
    void Fire() {
      calls->push_back("once");
      slot->Remove(*this, &OneShot::Fire);
      *slot += next;
    }
  } oneShot{&slot, &calls, gw::Event<>::Handler([this] { calls.push_back("late"); })};
  slot.Add(oneShot, &OneShot::Fire);
  slot.Add(a, &Listener::Hit);

  slot.Invoke();
  EXPECT_EQ(calls, (Calls{"once", "a"}));
  calls.clear();
  slot.Invoke();
  EXPECT_EQ(calls, (Calls{"a", "late"}));
}

TEST_F(EventTest, PayloadReachesMethodsTakingItByReference) {
  struct Messages {
    std::vector<std::string> seen;
    void On(const std::string& text, int count) { seen.push_back(text + ":" + std::to_string(count)); }
  } messages;
  gw::Event<std::string, int> slotWithPayload;
  // The payload type is a plain std::string while the method takes a const reference; Add has to
  // accept that difference.
  slotWithPayload.Add(messages, &Messages::On);
  slotWithPayload.Invoke("No valid path", 2);
  EXPECT_EQ(messages.seen, (std::vector<std::string>{"No valid path:2"}));
}

}  // namespace
}  // namespace CoreTests
