/*
 * Checks the easing functions against known values, common end points and mirror relations, then
 * checks how animation curves order their keys and evaluate between and beyond them. The ease
 * tests run over tables and call one stateless function, so cases do not affect each other.
 * Failure messages print the ease as its enum number, which has to be matched against the enum's
 * declaration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace gw {
namespace {

// Drives the end point test, so a new ease is covered there only once it is listed here. Unset and
// Custom are included because they too must evaluate to something sensible.
constexpr Ease kAllEases[] = {
    Ease::Unset,      Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,
    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,
    Ease::OutExpo,    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce,  Ease::Custom,
};

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, MatchesKnownValues) {
  // Unset must behave as OutQuad: at 0.5 both give 1 - 0.5 * 0.5 = 0.75. InOut eases are sampled
  // off centre, since they all pass through 0.5 at the middle; InOutQuad at 0.25 gives 2 * 0.0625
  // = 0.125. The Back and Elastic rows leave the 0 to 1 range on purpose.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::Unset, 0.5f, 0.75f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease);
  }
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndStaysFinite) {
  for (const Ease ease : kAllEases) {
    // The ends are compared exactly, with no tolerance, and times outside 0 to 1 clamp to the
    // nearer end.
    EXPECT_EQ(EaseEvaluate(ease, 0.f), 0.f) << static_cast<int>(ease);
    EXPECT_EQ(EaseEvaluate(ease, 1.f), 1.f) << static_cast<int>(ease);
    EXPECT_EQ(EaseEvaluate(ease, -0.5f), 0.f) << static_cast<int>(ease);
    EXPECT_EQ(EaseEvaluate(ease, 1.5f), 1.f) << static_cast<int>(ease);
    for (int i = 1; i < 100; ++i) {
      const float value = EaseEvaluate(ease, static_cast<float>(i) / 100.f);
      // The band is wider than 0 to 1 because Back and Elastic overshoot; OutBack, for example, is
      // about 1.088 at 0.5.
      EXPECT_TRUE(std::isfinite(value) && value > -0.5f && value < 1.5f)
          << static_cast<int>(ease) << " " << i;
    }
  }
}

// Out eases are In eases played backwards; InOut eases are symmetric about the middle.
TEST(EaseTest, FamiliesMirrorEachOther) {
  struct Family {
    Ease in, out, inOut;
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const Family& f : families) {
    EXPECT_NEAR(EaseEvaluate(f.inOut, 0.5f), 0.5f, 1e-5f) << static_cast<int>(f.inOut);
    for (int i = 1; i < 20; ++i) {
      const float t = static_cast<float>(i) / 20.f;
      // With quads at t = 0.25, out gives 0.4375 and 1 - in(0.75) gives 1 - 0.5625, the same
      // value.
      EXPECT_NEAR(EaseEvaluate(f.out, t), 1.f - EaseEvaluate(f.in, 1.f - t), 1e-5f)
          << static_cast<int>(f.out);
      EXPECT_NEAR(EaseEvaluate(f.inOut, t), 1.f - EaseEvaluate(f.inOut, 1.f - t), 1e-5f)
          << static_cast<int>(f.inOut);
    }
  }
}

TEST(AnimationCurveTest, PresetsEvaluateAndClampOutside) {
  // Arguments run start time, start value, end time, end value. The slope is (6 - 2) / 2 = 2, so
  // 0.5 gives 3 and 1.5 gives 5; outside the keys the end values hold.
  const AnimationCurve linear = AnimationCurve::Linear(0.f, 2.f, 2.f, 6.f);
  EXPECT_NEAR(linear.Evaluate(0.5f), 3.f, 1e-6f);
  EXPECT_NEAR(linear.Evaluate(1.5f), 5.f, 1e-6f);
  EXPECT_EQ(linear.Evaluate(-3.f), 2.f);
  EXPECT_EQ(linear.Evaluate(9.f), 6.f);

  const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(easeInOut.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
  EXPECT_NEAR(easeInOut.Evaluate(0.5f), 0.5f, 1e-6f);

  const AnimationCurve constant = AnimationCurve::Constant(0.f, 1.f, 4.f);
  EXPECT_EQ(constant.Evaluate(0.3f), 4.f);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
}

TEST(AnimationCurveTest, KeysStaySortedAndAreHitExactly) {
  AnimationCurve curve;
  curve.AddKey(1.f, 0.f);
  curve.AddKey(0.f, 0.f);
  // Keys were added out of order, and AddKey returns the index after sorting: 0.5 lands between 0
  // and 1, at index 1.
  EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 1.f, 2.f, -2.f}), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[0].time, 0.f);
  EXPECT_EQ(curve.keys()[2].time, 1.f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.f, 1e-6f);
  // Leaving the middle key with slope -2 over half a second.
  EXPECT_LT(curve.Evaluate(0.55f), 1.f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  // The infinite value is the first key's outgoing tangent. It turns the segment into a step that
  // holds 1 until the next key's own time, where 3 takes over.
  const AnimationCurve stepped({{0.f, 1.f, 0.f, inf}, {1.f, 3.f, 0.f, 0.f}});
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.f);
  EXPECT_EQ(stepped.Evaluate(1.f), 3.f);
}

}  // namespace
}  // namespace gw
