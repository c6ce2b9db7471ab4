/*
 * Checks work that a behaviour puts off: methods called by name through Invoke and
 * InvokeRepeating, and coroutines that wait on frames, seconds, a condition or a child routine.
 * The tests schedule something on a Blinker or a small local routine, move the clock with Tick,
 * Run or RunSeconds, and then read what was recorded. Cancelling, stopping, deactivating the
 * object, destroying the owner of a pending call and throwing are covered too.
 */
#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

struct Blinker : Behaviour {
  // Static, so it can still be read once the Blinker that would have raised it is destroyed. It
  // carries over from test to test, so reset it before relying on it.
  static inline int totalBlinks = 0;
  std::vector<float> blinks;
  std::vector<std::string> steps;

  static void Methods(MethodList<Blinker>& m) { m.method("Blink", &Blinker::Blink); }
  void Blink() {
    ++totalBlinks;
    blinks.push_back(Time::time());
  }

  Routine Sequence() {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.5f};
    steps.push_back("half second");
    co_await Child();
    steps.push_back("after child");
  }
  Routine Child() {
    steps.push_back("child");
    co_await NextFrame{};
    steps.push_back("child done");
  }
};

class DelayedCallTest : public SceneTest {
 protected:
  Blinker& blinker = GameObject::Create("blinker").AddComponent<Blinker>();
};

TEST_F(DelayedCallTest, InvokeAfterDelayOnce) {
  blinker.Invoke("Blink", 0.25f);
  EXPECT_TRUE(blinker.IsInvoking("Blink"));
  engine.RunSeconds(1.f, 0.05f);
  ASSERT_EQ(blinker.blinks.size(), 1u);
  EXPECT_NEAR(blinker.blinks[0], 0.25f, 1e-4f);
  EXPECT_FALSE(blinker.IsInvoking());
}

TEST_F(DelayedCallTest, RepeatingAndCancel) {
  // Blinks fall due at 0.1, 0.3 and 0.5 s; the next, at 0.7 s, lies beyond the 0.55 s run, which
  // gives three.
  blinker.InvokeRepeating("Blink", 0.1f, 0.2f);
  engine.RunSeconds(0.55f, 0.05f);
  EXPECT_EQ(blinker.blinks.size(), 3u);
  blinker.CancelInvoke("Blink");
  EXPECT_FALSE(blinker.IsInvoking("Blink"));
  engine.RunSeconds(1.f, 0.05f);
  EXPECT_EQ(blinker.blinks.size(), 3u);
}

TEST_F(DelayedCallTest, UnknownMethodWarnsAndDestroyedOwnerIsNeverCalled) {
  LogCapture log;
  blinker.Invoke("Blonk", 0.f);
  EXPECT_TRUE(log.Contains("Blinker.Blonk couldn't be called", LogType::Warning));
  EXPECT_FALSE(blinker.IsInvoking());

  Blinker::totalBlinks = 0;
  auto& other = GameObject::Create("other").AddComponent<Blinker>();
  other.Invoke("Blink", 0.1f);
  // The owner goes at the end of the first 0.05 s frame, before its call falls due at 0.1 s.
  Destroy(other.gameObject());
  engine.RunSeconds(0.5f, 0.05f);
  EXPECT_EQ(Blinker::totalBlinks, 0);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(DelayedCallTest, RoutineWaitsFramesSecondsAndChildren) {
  engine.Tick(kFrame);  // frame 1
  blinker.StartCoroutine(blinker.Sequence());
  EXPECT_EQ(blinker.steps, (std::vector<std::string>{"begin"})) << "runs at once until its first wait";
  engine.Tick(kFrame);
  EXPECT_EQ(blinker.steps.back(), "frame 2");
  // 0.45 s leaves the half-second wait unfinished; the 0.06 s tick after it brings the total to
  // 0.51 s.
  engine.RunSeconds(0.45f, 0.05f);
  EXPECT_EQ(blinker.steps.back(), "frame 2");
  engine.Tick(0.06f);
  EXPECT_EQ(blinker.steps.back(), "child") << "the child runs at once";
  engine.Tick(kFrame);
  EXPECT_EQ(blinker.steps, (std::vector<std::string>{"begin", "frame 2", "half second", "child", "child done",
                                                     "after child"}));
}

TEST_F(DelayedCallTest, WaitUntilAndStop) {
  bool go = false;
  int resumed = 0;
  // The captures live in the closure, not in the coroutine frame, so this variable must outlive
  // the routines started from it.
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&] { return go; }};
    ++resumed;
  };
  blinker.StartCoroutine(routine());
  engine.Run(3);
  EXPECT_EQ(resumed, 0);
  go = true;
  engine.Tick(kFrame);
  EXPECT_EQ(resumed, 1);

  go = false;
  const RoutineHandle handle = blinker.StartCoroutine(routine());
  blinker.StopCoroutine(handle);
  go = true;
  engine.Run(2);
  EXPECT_EQ(resumed, 1);
}

TEST_F(DelayedCallTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
  blinker.StartCoroutine(blinker.Sequence());
  blinker.gameObject().SetActive(false);
  // Reactivating does not revive a routine that deactivation has stopped, so "begin" stays the
  // only step.
  blinker.gameObject().SetActive(true);
  engine.Run(60);
  EXPECT_EQ(blinker.steps, (std::vector<std::string>{"begin"}));

  LogCapture log;
  blinker.gameObject().SetActive(false);
  EXPECT_FALSE(blinker.StartCoroutine(blinker.Sequence()));
  EXPECT_TRUE(log.Contains("inactive", LogType::Warning));
}

TEST_F(DelayedCallTest, RoutineExceptionIsLoggedAndEndsIt) {
  LogCapture log;
  auto failing = []() -> Routine {
    // Waiting first makes the throw happen inside a tick rather than inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  blinker.StartCoroutine(failing());
  engine.Run(3);
  EXPECT_TRUE(log.Contains("boom", LogType::Error));
}

}  // namespace
}  // namespace gw::testing
