/*
 * Tests timelines assembled from tweens, gaps, callbacks and other sequences. Each test chains
 * builder calls, steps the manager with Frames, and compares the animated floats and the shared
 * log that Note callbacks append to. The order of builder calls matters, because Append and Join
 * place their tween relative to what is already there. Expected values rest on a frame of a
 * quarter second, so three frames take a one second linear tween to 0.75.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenTestSupport.h"

namespace gw {
namespace {

class SequenceTest : public TweenTestBase {
 protected:
  // Overrides the default OutQuad ease so that values are proportional to time and can be worked
  // out by hand. The tween writes into the caller's float, which has to outlive it.
  static Tween Linear(float& value, float end, float duration) {
    return FloatTo(value, end, duration).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackLayOutTheTimeline) {
  float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
  // The layout is a and b from 0 to 1, a gap to 1.5, the callback at 1.5, c from 1.5 to 2.5, and d
  // from 0.5 to 1. The inserted d does not move the end, so the duration is 2.5.
  const Tween sequence = Tweens::Sequence()
                             .Append(Linear(a, 1.f, 1.f))
                             .Join(Linear(b, 1.f, 1.f))
                             .AppendInterval(0.5f)
                             .AppendCallback(Note("callback"))
                             .Append(Linear(c, 1.f, 1.f))
                             .Insert(0.5f, Linear(d, 1.f, 0.5f));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
  Frames(3);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0.75f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  Frames(2);
  EXPECT_TRUE(log.empty()) << "the callback sits at 1.5 s";
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(d, 1.f);
  // Reaches exactly 1.5 s: the callback fires and c is only at its start.
  Frames(1);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(c, 0.f);
  Frames(2);
  EXPECT_FLOAT_EQ(c, 0.5f);
  Frames(2);
  EXPECT_EQ(c, 1.f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CallbacksOfTheSequenceAndItsTweensInterleaveInTimelineOrder) {
  float a = 0.f;
  Tweens::Sequence()
      .OnStart(Note("sequence start"))
      .AppendCallback(Note("first"))
      .Append(Linear(a, 1.f, 0.5f).OnStart(Note("a start")).OnComplete(Note("a complete")))
      .InsertCallback(0.25f, Note("quarter"))
      .AppendCallback(Note("last"))
      .OnComplete(Note("sequence complete"))
      .OnKill(Note("sequence kill"));
  Frames(2);
  // Entries at the same time run in the order they were added: "first" before a starts at 0, and
  // a's completion before "last" at 0.5. "quarter" was added after a but falls between them by its
  // time.
  const std::vector<std::string> expected = {"sequence start", "first", "a start",           "quarter",
                                             "a complete",     "last",  "sequence complete", "sequence kill"};
  EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, PrependShiftsWhatIsAlreadyThere) {
  float a = 0.f;
  float b = 0.f;
  // Prepending b pushes a to 0.5, and the prepended interval pushes both by another 0.5. That
  // leaves b from 0.5 to 1 and a from 1 to 2.
  const Tween sequence =
      Tweens::Sequence().Append(Linear(a, 1.f, 1.f)).Prepend(Linear(b, 1.f, 0.5f)).PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.f);
  Frames(3);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(a, 0.f);
  Frames(3);
  EXPECT_EQ(b, 1.f);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, JoinStartsWithTheLastInsertedAndDelaysBecomeGaps) {
  float a = 0.f;
  float b = 0.f;
  float c = 0.f;
  // Join lines b up with a's start at 1, not with the start of the sequence. Append goes to the
  // end at 2, and c's delay becomes a gap, so c runs from 2.5 to 3.5.
  const Tween sequence = Tweens::Sequence()
                             .Insert(1.f, Linear(a, 1.f, 1.f))
                             .Join(Linear(b, 1.f, 0.5f))
                             .Append(Linear(c, 1.f, 1.f).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
  Frames(5);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Frames(5);
  EXPECT_EQ(c, 0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(c, 0.25f);
}

TEST_F(SequenceTest, NestedSequencesRunInsideTheirParent) {
  float x = 0.f;
  const Tween inner = Tweens::Sequence().Append(Linear(x, 1.f, 1.f)).OnComplete(Note("inner complete"));
  // The inner sequence fills 1 to 2 of the outer one, so six frames, or 1.5 s, put x halfway. Both
  // handles go dead when the outer sequence finishes.
  const Tween outer = Tweens::Sequence().AppendInterval(1.f).Append(inner);
  EXPECT_FLOAT_EQ(outer.Duration(), 2.f);
  Frames(6);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frames(2);
  EXPECT_EQ(x, 1.f);
  EXPECT_EQ(log, std::vector<std::string>{"inner complete"});
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, SequenceLoopsRestartOrTurnAround) {
  struct Case {
    LoopType type;
    int frames;
    float x;
    std::vector<std::string> log;
  };
  // Five frames are 0.25 s into the second loop: a restart shows 0.25, a yoyo on its way back
  // 0.75. On the way back "middle" fires again, but "end" sits at the turning point and fires only
  // once.
  const Case cases[] = {
      {LoopType::Restart, 5, 0.25f, {"middle", "end", "step"}},
      {LoopType::Restart, 8, 1.f, {"middle", "end", "step", "middle", "end", "step", "complete"}},
      {LoopType::Yoyo, 5, 0.75f, {"middle", "end", "step"}},
      {LoopType::Yoyo, 8, 0.f, {"middle", "end", "step", "middle", "step", "complete"}},
  };
  for (const Case& c : cases) {
    // Tweens created from here on register with this manager, so each case starts with none left
    // over. The log belongs to the fixture and is cleared by hand.
    TweenManager local;
    log.clear();
    float x = 0.f;
    Tweens::Sequence()
        .Append(Linear(x, 1.f, 1.f))
        .AppendCallback(Note("end"))
        .InsertCallback(0.5f, Note("middle"))
        .SetLoops(2, c.type)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    for (int i = 0; i < c.frames; ++i) local.Update(kFrame);
    EXPECT_FLOAT_EQ(x, c.x) << static_cast<int>(c.type) << " " << c.frames;
    EXPECT_EQ(log, c.log) << static_cast<int>(c.type) << " " << c.frames;
  }
}

TEST_F(SequenceTest, SequencesOfCallbacksAndIntervalsOrNothingWork) {
  const Tween callbacks = Tweens::Sequence()
                              .AppendCallback(Note("a"))
                              .AppendInterval(0.5f)
                              .AppendCallback(Note("b"))
                              .InsertCallback(0.25f, Note("c"));
  const Tween instant = Tweens::Sequence().AppendCallback(Note("instant"));
  const Tween empty = Tweens::Sequence().OnComplete(Note("empty complete"));
  Frames(1);
  // One frame reaches 0.25 s, so "a" and "c" fire but "b" at 0.5 does not. Sequences with no
  // length complete on their first update, including one with nothing in it.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "instant", "empty complete"}));
  EXPECT_FALSE(instant.IsActive());
  EXPECT_FALSE(empty.IsActive());
  Frames(1);
  EXPECT_EQ(log.back(), "b");
  EXPECT_FALSE(callbacks.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnTweenStopsEverything) {
  float a = 0.f;
  float b = 0.f;
  Tween sequence;
  // Captures the sequence handle by reference because it is assigned only below; the callback
  // cannot run before the first update.
  Tween first = Linear(a, 1.f, 0.5f).OnComplete([&] { sequence.Kill(); });
  Tween second = Linear(b, 1.f, 0.5f);
  sequence = Tweens::Sequence()
                 .Append(first)
                 .Join(second)
                 .AppendCallback(Note("after"))
                 .OnComplete(Note("complete"))
                 .OnKill(Note("kill"));
  // The kill comes in the second frame, when first completes. By then b has had one frame, 0.25 of
  // 0.5 s, and stays at 0.5; "after" and "complete" must not be logged.
  Frames(4);
  EXPECT_EQ(a, 1.f);
  EXPECT_FLOAT_EQ(b, 0.5f) << "the joined tween, later in the timeline, is not driven after the kill";
  EXPECT_EQ(log, std::vector<std::string>{"kill"});
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, KillCompletingDrivesEverythingToTheEnd) {
  float a = 0.f;
  float b = 0.f;
  Tween sequence = Tweens::Sequence()
                       .Append(Linear(a, 1.f, 1.f))
                       .AppendCallback(Note("callback"))
                       .Append(Linear(b, 2.f, 1.f));
  sequence.OnComplete(Note("complete"));
  Frames(1);
  // Completing first runs through the rest of the timeline, so the callback at 1 s still fires
  // although only 0.25 s had been played.
  sequence.Kill(true);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 2.f);
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, NestedTweensAnswerOnlyToTheirSequence) {
  float x = 0.f;
  Tween child = Linear(x, 1.f, 1.f);
  Tween sequence = Tweens::Sequence().Append(child);
  Frames(1);
  // Pause and Kill on a nested handle have no effect, so x keeps advancing to 0.5. Pausing the
  // sequence is what stops the child.
  child.Pause();
  child.Kill();
  Frames(1);
  EXPECT_TRUE(child.IsActive());
  EXPECT_FLOAT_EQ(x, 0.5f);
  sequence.Pause();
  EXPECT_FALSE(child.IsPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(Tweens::TotalActive(), 1) << "the child is not a top-level tween";
}

TEST_F(SequenceTest, DelayAndEaseApplyToTheWholeSequence) {
  float x = 0.f;
  Tweens::Sequence().Append(Linear(x, 1.f, 1.f)).SetDelay(0.5f).SetEase(Ease::InQuad);
  // Two frames use up the delay. Two more bring the sequence to half time, which InQuad turns into
  // position 0.25, and the linear child shows just that.
  Frames(2);
  EXPECT_EQ(x, 0.f);
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceTest, ExpiredTargetOfANestedTweenEndsTheSequenceQuietly) {
  float x = 0.f;
  auto life = std::make_shared<int>(0);
  const Tween sequence = Tweens::Sequence()
                             .Append(Linear(x, 1.f, 1.f).SetTarget(&x, life))
                             .AppendCallback(Note("callback"))
                             .OnKill(Note("kill"));
  Frames(1);
  life.reset();
  Frames(6);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RefusesTweensItCannotTake) {
  float x = 0.f;
  float y = 0.f;
  Tween running = Linear(y, 1.f, 1.f);
  Frames(1);
  Tween once = Linear(x, 1.f, 1.f);
  // Only the first Append counts: once is already placed the second time, and running has already
  // started. The duration therefore stays 1.
  Tween sequence = Tweens::Sequence().Append(once).Append(once).Append(running);
  sequence.Append(sequence);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.f);
  Tween outer = Tweens::Sequence().Append(sequence);
  // This would make each sequence contain the other, so it is refused and outer keeps its length.
  sequence.Append(outer);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.f);
  Frames(2);
  EXPECT_FLOAT_EQ(y, 0.75f) << "the running tween stayed independent";
}

}  // namespace
}  // namespace gw
