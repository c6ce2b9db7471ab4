/*
 * Follows single tweens from creation to death: timing, easing, loops, end values, callbacks,
 * handles and the value types they can animate. A test creates tweens, which register with the
 * newest manager, steps that manager and reads the variable the setter writes. Table tests build a
 * local manager for each case, so tweens from one case cannot run in the next. Frame counts assume
 * a quarter second step unless a test passes its own. Handles may outlive their tweens, which is
 * why so many tests finish by asking whether a handle is still active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "TweenTestSupport.h"
#include "platform/random/Random.h"
#include "platform/tween/AnimationCurve.h"

namespace gw {
namespace {

using TweenTest = TweenTestBase;

TEST_F(TweenTest, FloatTweenLandsExactlyOnItsEndAndCompletesOnce) {
  float x = 0.1f;
  int completed = 0;
  const Tween tween = FloatTo(x, 0.7f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  EXPECT_EQ(x, 0.1f) << "nothing moves before the first update";
  Frames(1);
  // A quarter of the way from 0.1 to 0.7 is 0.1 + 0.6 * 0.25 = 0.25.
  EXPECT_FLOAT_EQ(x, 0.25f);
  Frames(3);
  // Compared exactly: the last update has to land on the end value itself, without rounding left
  // over from interpolation.
  EXPECT_EQ(x, 0.7f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
  // Further updates must neither fire the completion again nor move the value.
  Frames(4);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(x, 0.7f);
}

// A paused game (time scale 0) still runs the tweens on real time, delays and sequences included.
TEST_F(TweenTest, UnscaledTweensRunOnRealTimeWhileTheGameIsPaused) {
  float scaled = 0.f;
  float unscaled = 0.f;
  float delayed = 0.f;
  FloatTo(scaled, 1.f, 1.f).SetEase(Ease::Linear);
  FloatTo(unscaled, 1.f, 1.f).SetEase(Ease::Linear).SetUnscaledTime();
  // The flag is set on the sequence alone, and its nested tween follows the sequence's clock.
  Tweens::Sequence()
      .AppendInterval(0.25f)
      .Append(FloatTo(delayed, 1.f, 0.5f).SetEase(Ease::Linear))
      .SetUnscaledTime();
  // The first argument is scaled time, the second real time. After 0.5 s of real time the sequence
  // has spent 0.25 on its interval and 0.25 on a 0.5 s tween, so delayed is at 0.5.
  for (int i = 0; i < 2; ++i) manager.Update(0.f, kFrame);
  EXPECT_EQ(scaled, 0.f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_FLOAT_EQ(delayed, 0.5f);
  manager.Update(kFrame, kFrame);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCurvesEase) {
  float a = 0.f;
  float b = 0.f;
  FloatTo(a, 1.f, 1.f);
  // The middle key puts 0.9 at half time, a value far enough from OutQuad's 0.75 to show that the
  // curve is in use.
  FloatTo(b, 1.f, 1.f).SetEase(AnimationCurve({{0.f, 0.f}, {0.5f, 0.9f}, {1.f, 1.f}}));
  Frames(2);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_NEAR(b, 0.9f, 1e-6f);
}

TEST_F(TweenTest, DelayHoldsTheStartThenRunsTheFullDuration) {
  float x = 0.f;
  FloatTo(x, 1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  Frames(1);
  EXPECT_TRUE(log.empty());
  // The delay ends exactly here: OnStart fires while the value is still at its start. The four
  // frames after it cover the whole second of animation, so the delay is not taken out of the
  // duration.
  Frames(1);
  EXPECT_EQ(log.size(), 1u) << "starts once the delay is over";
  EXPECT_EQ(x, 0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(x, 0.25f);
  Frames(3);
  EXPECT_EQ(x, 1.f);
}

TEST_F(TweenTest, LoopsRepeatByType) {
  struct Case {
    LoopType type;
    int loops;
    int frames;
    float value;
    int steps;
    bool active;
  };
  // Each loop takes four frames. Five frames are a quarter into the second loop, giving 2.5 on a
  // restart and 7.5 on a yoyo coming back. A loop count of 0 plays once. A yoyo ends at its start
  // after two loops and at its end after three. Incremental adds 10 a loop, so ten frames give 20
  // + 5 = 25.
  const Case cases[] = {
      {LoopType::Restart, 3, 5, 2.5f, 1, true},      {LoopType::Restart, 3, 12, 10.f, 3, false},
      {LoopType::Restart, 0, 4, 10.f, 1, false},     {LoopType::Yoyo, 2, 5, 7.5f, 1, true},
      {LoopType::Yoyo, 2, 8, 0.f, 2, false},         {LoopType::Yoyo, 3, 12, 10.f, 3, false},
      {LoopType::Incremental, 3, 10, 25.f, 2, true}, {LoopType::Incremental, 3, 12, 30.f, 3, false},
  };
  for (const Case& c : cases) {
    TweenManager local;
    float x = 0.f;
    int steps = 0;
    const Tween tween =
        FloatTo(x, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
          ++steps;
        });
    for (int i = 0; i < c.frames; ++i) local.Update(kFrame);
    const std::string label =
        "type " + std::to_string(static_cast<int>(c.type)) + " frames " + std::to_string(c.frames);
    EXPECT_FLOAT_EQ(x, c.value) << label;
    EXPECT_EQ(steps, c.steps) << label;
    EXPECT_EQ(tween.IsActive(), c.active) << label;
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  float x = 0.f;
  int steps = 0;
  bool completed = false;
  const Tween tween = FloatTo(x, 1.f, 1.f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    completed = true;
  });
  // 41 frames are 10.25 s, or ten whole loops and a quarter. Elapsed(false) leaves out the
  // finished loops and reports just the 0.25.
  Frames(41);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.25f);
  tween.Complete();
  EXPECT_TRUE(tween.IsActive()) << "an endless tween cannot be completed";
  // Moves from 10.25 s to 13.25 s in one update, crossing three loop ends, each of which must call
  // OnStepComplete.
  manager.Update(3.f);
  EXPECT_EQ(steps, 13) << "a long frame counts every loop it finishes";
}

TEST_F(TweenTest, RelativeAndFromPickTheirEnds) {
  struct Case {
    bool relative;
    bool from;
    float atOnce;
    float end;
  };
  const Case cases[] = {
      {false, false, 2.f, 3.f},  // plain: 2 -> 3
      {true, false, 2.f, 5.f},   // relative: 2 -> 2 + 3
      {false, true, 3.f, 2.f},   // from: jumps to 3, back to 2
      {true, true, 5.f, 2.f},    // relative from: jumps to 2 + 3, back to 2
  };
  for (const Case& c : cases) {
    TweenManager local;
    float x = 2.f;
    // SetRelative has to come before From, because From moves the value at once and needs to know
    // whether 3 is a target or an offset.
    Tween tween = FloatTo(x, 3.f, 1.f).SetRelative(c.relative);
    if (c.from) tween.From();
    EXPECT_EQ(x, c.atOnce) << c.relative << c.from;
    for (int i = 0; i < 4; ++i) local.Update(kFrame);
    EXPECT_EQ(x, c.end) << c.relative << c.from;
  }
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
  float x = 0.f;
  // With SetSpeedBased the third argument is a speed: a distance of 10 at 5 units a second takes 2
  // s.
  const Tween tween = FloatTo(x, 10.f, 5.f).SetSpeedBased().SetEase(Ease::Linear);
  Frames(4);
  EXPECT_FLOAT_EQ(x, 5.f);
  EXPECT_FLOAT_EQ(tween.Duration(), 2.f);
  Frames(4);
  EXPECT_EQ(x, 10.f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  float x = 0.f;
  int completed = 0;
  FloatTo(x, 4.f, 0.f).OnComplete([&] { ++completed; });
  // Even without a duration nothing finishes at creation; it takes one update to land and
  // complete.
  Frames(1);
  EXPECT_EQ(x, 4.f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CallbacksFireInOrder) {
  float x = 0.f;
  FloatTo(x, 1.f, 0.5f)
      .SetLoops(2)
      .OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(4);
  // Each loop takes two frames. Within a frame OnUpdate comes first, then the step when a loop
  // ends, and on the last frame completion and finally the kill.
  const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                             "update", "step",   "complete", "kill"};
  EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, CallbacksMayReplaceThemselves) {
  float x = 0.f;
  Tween tween = FloatTo(x, 1.f, 0.25f).SetLoops(3);
  // The capture outlives the replacement only if the running callback is kept alive until it returns.
  tween.OnStepComplete([&, name = std::string("the first callback, long enough to live on the heap")] {
    // Replaces the very callback that is running.
    tween.OnStepComplete(Note("second"));
    // Reads the capture after the replacement, which is where an early release would show.
    log.push_back(name.substr(0, 9));
  });
  // Three loops of one frame each: the first callback runs once, its replacement for the other
  // two.
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"the first", "second", "second"}));
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  float a = 0.f;
  float b = 0.f;
  Tween left = FloatTo(a, 1.f, 1.f).OnComplete(Note("a complete")).OnKill(Note("a kill"));
  Tween right = FloatTo(b, 1.f, 1.f).OnComplete(Note("b complete")).OnKill(Note("b kill"));
  Frames(1);
  left.Kill();
  // Completing first sets b to its end and fires OnComplete before OnKill. The plain Kill on left
  // skips completion and fires OnKill alone.
  right.Kill(true);
  EXPECT_FLOAT_EQ(a, EaseEvaluate(Ease::OutQuad, 0.25f)) << "a killed tween stays where it was";
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
  EXPECT_FALSE(left.IsActive());
  EXPECT_FALSE(right.IsActive());
  Frames(4);
  EXPECT_FLOAT_EQ(a, EaseEvaluate(Ease::OutQuad, 0.25f));
}

TEST_F(TweenTest, KillByTargetOrIdTouchesOnlyMatchingTweens) {
  // Both keys hold the same number on purpose: targets are told apart by address, not by the value
  // stored there.
  const int targetKey = 0;
  const int otherKey = 0;
  struct Case {
    const char* name;
    std::function<int()> kill;
    std::function<bool()> isTweening;
  };
  // The calls go through static functions, which work on the manager the loop has just created.
  const Case cases[] = {
      {"target", [&] { return Tweens::Kill(&targetKey); }, [&] { return Tweens::IsTweening(&targetKey); }},
      {"string id", [] { return Tweens::Kill("door"); }, [] { return Tweens::IsTweening("door"); }},
      {"int id", [] { return Tweens::Kill(7); }, [] { return Tweens::IsTweening(7); }},
  };
  for (const Case& c : cases) {
    TweenManager local;
    float hit = 0.f;
    float spared = 0.f;
    // The string id and the int id are held side by side, so setting the second does not replace
    // the first and each case can find this tween.
    const Tween matching = FloatTo(hit, 1.f, 1.f).SetTarget(&targetKey).SetId("door").SetId(7);
    const Tween other = FloatTo(spared, 1.f, 1.f).SetTarget(&otherKey).SetId("window").SetId(8);
    local.Update(kFrame);
    EXPECT_TRUE(c.isTweening()) << c.name;
    EXPECT_EQ(c.kill(), 1) << c.name;
    EXPECT_FALSE(c.isTweening()) << c.name;
    EXPECT_FALSE(matching.IsActive()) << c.name;
    EXPECT_TRUE(other.IsActive()) << c.name;
    EXPECT_EQ(Tweens::TotalPlaying(), 1) << c.name;
  }
}

TEST_F(TweenTest, KillAllCompletingLandsEveryTweenOnItsEnd) {
  float a = 0.f;
  float b = 0.f;
  FloatTo(a, 1.f, 1.f);
  // Still waiting out its delay when KillAll comes, yet completing must take it to its end as
  // well.
  FloatTo(b, 2.f, 3.f).SetDelay(1.f);
  // The typed null makes this plainly a lookup by target instead of by id.
  const void* noTarget = nullptr;
  EXPECT_EQ(Tweens::Kill(noTarget), 0) << "tweens without a target are not everybody's";
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 2.f);
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, ExpiredTargetDiesQuietly) {
  float x = 0.f;
  auto life = std::make_shared<int>(0);
  int setterCalls = 0;
  // Uses its own setter, so that calls to it can be counted.
  const Tween tween = Tweens::To([&] { return x; },
                                 [&](float v) {
                                   x = v;
                                   ++setterCalls;
                                 },
                                 1.f, 1.f)
                          .SetTarget(&x, life)
                          .OnUpdate(Note("update"))
                          .OnComplete(Note("complete"))
                          .OnKill(Note("kill"));
  Frames(1);
  // Proves that the tween was running before its target expires; otherwise the unchanged count
  // below would mean nothing.
  ASSERT_EQ(setterCalls, 1);
  life.reset();
  log.clear();
  // Twice the duration passes. The setter must not run again, since what it writes to may be gone
  // along with the target, and no callback may fire, OnKill included.
  Frames(8);
  EXPECT_EQ(setterCalls, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
  float first = 0.f;
  float second = 0.f;
  Tween created;
  // Runs during the first update. The new tween must wait for the next one, so second is still 0
  // after this frame and 0.25 after the following one.
  FloatTo(first, 1.f, 0.25f).OnComplete([&] { created = FloatTo(second, 1.f, 1.f).SetEase(Ease::Linear); });
  Frames(1);
  EXPECT_TRUE(created.IsActive());
  EXPECT_EQ(second, 0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
  float a = 0.f;
  float b = 0.f;
  float c = 0.f;
  Tween later;
  Tween replacement;
  Tween self = FloatTo(a, 1.f, 0.25f).OnComplete(Note("a complete")).OnKill(Note("a kill"));
  // Captures the handles by reference, since later is assigned only after this. Tweens update in
  // the order they were created, so self runs first and can kill later before its turn.
  self.OnUpdate([&] {
    self.Kill();
    later.Kill();
    replacement = FloatTo(c, 1.f, 1.f);
  });
  later = FloatTo(b, 1.f, 1.f);
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"a kill"}) << "no completion after being killed in OnUpdate";
  EXPECT_EQ(b, 0.f) << "a tween killed earlier in the frame does not update";
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(later.IsActive());
  Frames(1);
  EXPECT_GT(c, 0.f);
  // The dead handles must not reach tweens now living in their recycled slots.
  const Tween reuse = FloatTo(b, 5.f, 1.f);
  self.Kill();
  later.Kill();
  EXPECT_TRUE(reuse.IsActive());
  EXPECT_TRUE(replacement.IsActive());
}

// Plain tweens (no callbacks) of one setter type run as a batch; a setter is still user code that may
// kill or create tweens, and the batch must stop for tweens of another kind and for those with callbacks.
TEST_F(TweenTest, SettersThatKillOrCreateTweensAndMixedKindsInOneFrame) {
  // Sized once and never grown, so the references that tweens hold to its elements stay valid
  // while many grows.
  std::vector<float> values(6, 0.f);
  Tween killedBySetter;
  Tween createdBySetter;
  std::vector<Tween> many;
  // Created first, so its setter runs ahead of the tweens it interferes with. It has no callbacks
  // and therefore goes through the batch.
  Tweens::To([&] { return values[0]; },
             [&](float v) {
               values[0] = v;
               // Guarded by IsActive, as this setter runs on every frame but the kill should
               // happen once. The same goes for the creation below it.
               if (killedBySetter.IsActive()) killedBySetter.Kill();
               // Enough new tweens to grow the pool (and the active list) in the middle of the update.
               if (!createdBySetter.IsActive()) {
                 for (int i = 0; i < 600; ++i) many.push_back(FloatTo(values[5], 1.f, 1.f));
                 createdBySetter = FloatTo(values[4], 1.f, 1.f);
               }
             },
             1.f, 1.f)
      .SetEase(Ease::Linear);
  killedBySetter = FloatTo(values[1], 1.f, 1.f).SetEase(Ease::Linear);
  // The callback takes this tween out of the batch, and the Vector2 tween after it is of another
  // kind. Both must still advance in the same frame.
  FloatTo(values[2], 1.f, 1.f).SetEase(Ease::Linear).OnUpdate(Note("update"));
  Tweens::To([&] { return Vector2(values[3], 0); }, [&](Vector2 v) { values[3] = v.x; }, Vector2(1, 0), 1.f)
      .SetEase(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(values[0], 0.25f);
  EXPECT_EQ(values[1], 0.f) << "killed by an earlier setter in the same frame";
  EXPECT_FLOAT_EQ(values[2], 0.25f);
  EXPECT_EQ(log, std::vector<std::string>{"update"});
  EXPECT_FLOAT_EQ(values[3], 0.25f);
  EXPECT_EQ(values[4], 0.f) << "created during the update: first updates on the next one";
  EXPECT_FALSE(killedBySetter.IsActive());
  // The setter runs again without creating more, since createdBySetter is still active, and the
  // tweens made during the last frame now get their first update.
  Frames(1);
  EXPECT_FLOAT_EQ(values[0], 0.5f);
  EXPECT_FLOAT_EQ(values[3], 0.5f);
  EXPECT_GT(values[4], 0.f);
  EXPECT_TRUE(many.back().IsActive());
}

TEST_F(TweenTest, PausePlayRestartGotoAndComplete) {
  float x = 0.f;
  // With auto-kill off the tween survives its completion, which is what lets the same handle
  // restart it later on.
  Tween tween = FloatTo(x, 1.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false).OnStart(Note("start"));
  Frames(1);
  tween.Pause();
  // Time passes while paused, but the value stays at 0.25 and resumes from there after Play.
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.5f);

  // Takes a time in seconds and writes the value at once, without waiting for an update.
  tween.Goto(0.75f);
  EXPECT_FLOAT_EQ(x, 0.75f);
  EXPECT_FALSE(tween.IsPlaying()) << "Goto pauses unless asked to play";

  tween.Complete();
  EXPECT_EQ(x, 1.f);
  EXPECT_TRUE(tween.IsActive()) << "auto-kill is off";
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FLOAT_EQ(tween.Elapsed(), 1.f);

  // Rewinds at once and plays again, although the tween was paused and complete. OnStart fires a
  // second time, hence the two entries in the log.
  tween.Restart();
  EXPECT_EQ(x, 0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
}

// Lambdas are kept as they are (the setter is called directly), std::function and lambdas too big for a
// slot go through std::function: every kind must animate alike, loops, yoyos and speed included.
TEST_F(TweenTest, SettersOfEveryKindAnimateAlike) {
  // The padding makes any lambda that captures this by value too big for a slot.
  struct Big {
    float* value;
    char padding[160];
  };
  float direct = 0.f;
  float wrapped = 0.f;
  float big = 0.f;
  // Taking the handle by value is enough: a copy refers to the same tween, so the settings reach
  // it.
  const auto configure = [](Tween tween) { tween.SetEase(Ease::InOutCubic).SetLoops(4, LoopType::Yoyo); };
  configure(Tweens::To([&direct] { return direct; }, [&direct](float v) { direct = v; }, 8.f, 2.f));
  configure(Tweens::To(TweenGetter<float>([&wrapped] { return wrapped; }),
                       TweenSetter<float>([&wrapped](float v) { wrapped = v; }), 8.f, 2.f));
  const Big holder{&big, {}};
  // The lambdas copy the holder, but its pointer still leads to big, so each copy reads and writes
  // the one variable.
  configure(
      Tweens::To([holder] { return *holder.value; }, [holder](float v) { *holder.value = v; }, 8.f, 2.f));
  // Frames of 0.3 s do not divide the 2 s loops evenly, so loop ends fall inside frames. The 12 s
  // in all also run past the four loops, which covers the landing.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1, 0.3f);
    ASSERT_EQ(direct, wrapped) << "frame " << frame;
    ASSERT_EQ(direct, big) << "frame " << frame;
  }

  Vector3 position;
  Vector3 wrappedPosition;
  // The distance is the length of (3, 4, 0), which is 5, so at speed 2 a loop takes 2.5 s and
  // three take 7.5. The 35 frames below cover 8.75 s.
  Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(3.f, 4.f, 0.f), 2.f)
      .SetSpeedBased(true)
      .SetLoops(3, LoopType::Incremental);
  Tweens::To(TweenGetter<Vector3>([&] { return wrappedPosition; }),
             TweenSetter<Vector3>([&](Vector3 v) { wrappedPosition = v; }), Vector3(3.f, 4.f, 0.f), 2.f)
      .SetSpeedBased(true)
      .SetLoops(3, LoopType::Incremental);
  Frames(5);
  EXPECT_EQ(position, wrappedPosition);
  Frames(30);
  EXPECT_EQ(position, Vector3(9.f, 12.f, 0.f)) << "2.5 s a loop at 2 units/s, three loops added up";
  EXPECT_EQ(wrappedPosition, position);
}

TEST_F(TweenTest, IntTweensRoundHalvesAwayFromZero) {
  struct Case {
    int start;
    int end;
    int frames;
    int expected;
  };
  // A quarter of 0 to 10 is 2.5 and rounds to 3, and -2.5 rounds to -3. From 3 to 4, halfway is
  // 3.5 and gives 4, while 3.25 gives 3.
  const Case cases[] = {{0, 10, 1, 3},   {0, 10, 2, 5}, {0, 10, 4, 10},
                        {0, -10, 1, -3}, {3, 4, 2, 4},  {3, 4, 1, 3}};
  for (const Case& c : cases) {
    TweenManager local;
    int n = c.start;
    Tweens::To([&] { return n; }, [&](int v) { n = v; }, c.end, 1.f).SetEase(Ease::Linear);
    for (int i = 0; i < c.frames; ++i) local.Update(kFrame);
    EXPECT_EQ(n, c.expected) << c.start << " to " << c.end << " after " << c.frames;
  }
}

TEST_F(TweenTest, VectorsColoursAndAlpha) {
  Vector3 position;
  Color tint = Color::white();
  Color fade = Color::red();
  Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(2.f, 4.f, -8.f), 1.f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::black(), 1.f).SetEase(Ease::Linear);
  // Animates the alpha and leaves the other channels as the getter reports them.
  Tweens::ToAlpha([&] { return fade; }, [&](Color c) { fade = c; }, 0.f, 1.f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(position, Vector3(1.f, 2.f, -4.f));
  EXPECT_EQ(tint, Color(0.5f, 0.5f, 0.5f, 1.f));
  EXPECT_EQ(fade, Color(1.f, 0.f, 0.f, 0.5f));
  fade.g = 1.f;  // someone else recolours it meanwhile
  Frames(2);
  // The green set from outside survives, so each write must start from the current colour and not
  // from one remembered at the start.
  EXPECT_EQ(fade, Color(1.f, 1.f, 0.f, 0.f));
}

TEST_F(TweenTest, RotationTakesTheShortWayOrTheLongWay) {
  struct Case {
    RotateMode mode;
    float halfwayYaw;
  };
  // 350 degrees is the same turn as -10. Fast takes that way and is at -5 halfway, while
  // FastBeyond360 goes the full 350 and is at 175. Both end in the same rotation.
  const Case cases[] = {{RotateMode::Fast, -5.f}, {RotateMode::FastBeyond360, 175.f}};
  for (const Case& c : cases) {
    TweenManager local;
    Quaternion rotation = Quaternion::identity();
    Tweens::ToRotation([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
                       Vector3(0.f, 350.f, 0.f), 1.f, c.mode)
        .SetEase(Ease::Linear);
    local.Update(0.5f);
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0.f, c.halfwayYaw, 0.f)), 0.01f)
        << static_cast<int>(c.mode);
    local.Update(0.5f);
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0.f, 350.f, 0.f)), 0.01f)
        << static_cast<int>(c.mode);
  }
}

TEST_F(TweenTest, RotationAddsAboutWorldOrLocalAxes) {
  // Pitched by 90 degrees so that local z no longer points along world z. From an unrotated start
  // both modes would end alike and the test could not tell them apart.
  const Quaternion start = Quaternion::Euler(90.f, 0.f, 0.f);
  const Vector3 add(0.f, 0.f, 90.f);
  struct Case {
    RotateMode mode;
    Quaternion end;
  };
  // Multiplying on the left turns about world axes, on the right about the object's own.
  const Case cases[] = {{RotateMode::WorldAxisAdd, Quaternion::Euler(add) * start},
                        {RotateMode::LocalAxisAdd, start * Quaternion::Euler(add)}};
  for (const Case& c : cases) {
    TweenManager local;
    Quaternion rotation = start;
    Tweens::ToRotation([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, add, 1.f, c.mode);
    local.Update(1.f);
    EXPECT_LT(Quaternion::Angle(rotation, c.end), 0.01f) << static_cast<int>(c.mode);
  }
}

// Every value a punch or shake goes through, seeded.
std::vector<Vector3> Trace(uint32_t seed, bool shake) {
  TweenManager local;
  // Seeds before the tween is created, so every draw it makes, then or later, follows from the
  // seed.
  Random::InitState(seed);
  Vector3 value(1.f, 2.f, 3.f);
  const auto get = [&] { return value; };
  const auto set = [&](Vector3 v) { value = v; };
  if (shake) {
    Tweens::Shake(get, set, 1.f, Vector3(0.f, 0.f, 20.f));
  } else {
    Tweens::Punch(get, set, Vector3(0.f, 1.f, 0.f), 1.f, 10, 0.5f);
  }
  std::vector<Vector3> trace;
  for (int i = 0; i < 32; ++i) {
    // 1/32 is exact in binary, so 32 steps add up to exactly 1 s and the last sample is the
    // finished value.
    local.Update(1.f / 32.f);
    trace.push_back(value);
  }
  return trace;
}

TEST_F(TweenTest, PunchAndShakeWanderAndComeBack) {
  for (const bool shake : {false, true}) {
    const std::vector<Vector3> trace = Trace(42, shake);
    // Compared exactly, since a punch or shake must leave no offset behind.
    EXPECT_EQ(trace.back(), Vector3(1.f, 2.f, 3.f)) << shake;
    float furthest = 0.f;
    for (const Vector3& v : trace) furthest = std::max(furthest, (v - Vector3(1.f, 2.f, 3.f)).magnitude());
    // Without a lower limit a tween that never moved would pass. The limits sit well below the
    // strengths given in Trace, 20 for the shake and 1 for the punch.
    EXPECT_GT(furthest, shake ? 2.f : 0.5f) << shake;
    EXPECT_EQ(trace, Trace(42, shake)) << "repeatable under a fixed seed";
  }
  const std::vector<Vector3> shake = Trace(7, true);
  EXPECT_TRUE(std::all_of(shake.begin(), shake.end(), [](Vector3 v) { return v.x == 1.f && v.y == 2.f; }))
      << "strength 0 on an axis leaves it alone";
  // A different seed has to give a different path; otherwise the repeatability check would also
  // pass for a shake that ignored the random source.
  EXPECT_NE(shake, Trace(8, true));
}

TEST_F(TweenTest, PunchBackswingsFollowElasticity) {
  float lowest = 0.f;
  // Starts at zero, so a negative y can only come from a swing to the far side of the start.
  Vector3 value;
  Tweens::Punch([&] { return value; }, [&](Vector3 v) { value = v; }, Vector3(0.f, 1.f, 0.f), 1.f, 10, 0.f);
  for (int i = 0; i < 32; ++i) {
    manager.Update(1.f / 32.f);
    lowest = std::min(lowest, value.y);
  }
  EXPECT_GE(lowest, 0.f) << "elasticity 0 never swings past the start";
}

TEST_F(TweenTest, JumpHopsArcsOnTheWayToItsEnd) {
  Vector2 position;
  // Two hops in 1 s last two frames each. The hop height of 2 is added to the straight line to
  // (10, 4): a quarter along, the line is at (2.5, 1) and the arc at its top, giving y = 3.
  Tweens::Jump([&] { return position; }, [&](Vector2 v) { position = v; }, Vector2(10.f, 4.f), 2.f, 2, 1.f)
      .SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(position, Vector2(2.5f, 1.f + 2.f)) << "top of the first arc";
  Frames(1);
  EXPECT_EQ(position, Vector2(5.f, 2.f)) << "landing between the arcs";
  Frames(2);
  EXPECT_EQ(position, Vector2(10.f, 4.f));
}

TEST_F(TweenTest, DeadHandlesIgnoreEverything) {
  // A default handle belongs to no tween. Setters on it must still return something to chain on,
  // and queries give false or 0.
  Tween none;
  EXPECT_FALSE(none.IsActive());
  none.SetEase(Ease::InQuad).SetLoops(3).OnComplete(Note("never")).Kill();
  none.Restart();
  EXPECT_EQ(none.Duration(), 0.f);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace gw
