/*
 * Pins the numeric behaviour of the Mathf helpers: angle arithmetic, interpolation, wrapping,
 * rounding, comparison and noise. Tables of inputs and expected results run through one loop each,
 * which streams the input into the failure message so that a bad row can be identified. The
 * damping tests instead feed value and velocity from one call into the next, as a frame loop
 * would. Angles are in degrees.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// delta is the signed turn that takes current to target, in the range above -180 up to and
// including 180.
struct AngleCase {
  float current;
  float target;
  float delta;
};

TEST(MathfAngles, DeltaAngleTakesTheShortWayAndWraps) {
  // 0 to 190 is 10 past the half turn, so it becomes -170. An exact half turn is ambiguous and is
  // expected as +180, even towards -180. 1080 is three full turns, which leaves 90.
  const AngleCase cases[] = {
      {10.f, 350.f, -20.f}, {350.f, 10.f, 20.f},  {0.f, 180.f, 180.f},  {0.f, -180.f, 180.f},
      {0.f, 190.f, -170.f}, {1080.f, 90.f, 90.f}, {-720.f, 45.f, 45.f}, {30.f, 30.f, 0.f},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
  }
}

TEST(MathfAngles, LerpAngleCrossesZeroInsteadOfGoingRoundTheLongWay) {
  // The result is not wrapped: 350 plus half of the +20 turn gives 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.f, 350.f, 0.5f), 0.f);
  // The fraction is clamped to 1, so 2 yields the target and not 180.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.f, 90.f, 2.f), 90.f);
}

TEST(MathfAngles, MoveTowardsAngleStopsAtTheTarget) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
  // The step of 30 exceeds the remaining 20, so the target comes back as it was passed: 10, not
  // the unwrapped 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.f, 350.f, 5.f), 5.f);
}

TEST(MathfInterpolation, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.f, 0.f, 3.f), 7.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 15.f), 10.f);
  // A negative step pushes away from the target, and nothing limits it in that direction.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, -2.f), -2.f);
}

TEST(MathfInterpolation, LerpClampsAndInverseLerpHandlesEqualEnds) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, -1.f), 2.f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f);
  // Descending ends work too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.f, 2.f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
  // Equal ends would divide zero by zero; the expected answer is 0 and not NaN.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.f, 3.f, 3.f), 0.f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.5f), 5.f);
  // The eased fraction is t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625, times the span of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 2.f), 10.f);
}

TEST(MathfInterpolation, SmoothDampConvergesWithoutOvershoot) {
  float value = 0.f;
  float velocity = 0.f;
  float previous = value;
  // 150 frames of 0.02 are 3 seconds, ten times the smoothing time of 0.3, which is enough to
  // settle within the final tolerances.
  for (int frame = 0; frame < 150; ++frame) {
    value = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    // Approaching from below, the value may neither fall back nor pass 10. ASSERT ends the test at
    // the first bad frame instead of reporting the frames that follow.
    ASSERT_GE(value, previous) << "frame " << frame;
    ASSERT_LE(value, 10.f) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.f, 1e-3f);
  EXPECT_NEAR(velocity, 0.f, 1e-2f);
}

TEST(MathfInterpolation, SmoothDampRespectsMaxSpeed) {
  float value = 0.f;
  float velocity = 0.f;
  for (int frame = 0; frame < 50; ++frame)
    value = Mathf::SmoothDamp(value, 100.f, velocity, 0.1f, 2.f, 0.02f);
  // One second at no more than 2 units per second.
  EXPECT_LE(value, 2.f + 1e-3f);
  // The lower bound shows that the value really travels near the speed limit; a value stuck at 0
  // would satisfy the upper bound alone.
  EXPECT_GT(value, 1.5f);
}

// repeat is t wrapped into 0 up to but excluding length; pingPong is t folded back and forth, so
// it may equal length.
struct WrapCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};

TEST(MathfWrap, RepeatAndPingPongHandleNegativesAndEnds) {
  // PingPong has a period of twice the length. For t = -1 and length 3, Repeat adds one length and
  // gives 2, while PingPong sees 5 within a period of 6 and folds it to 6 - 5 = 1. At t = 3 the
  // two differ most: 0 against 3.
  const WrapCase cases[] = {
      {-1.f, 3.f, 2.f, 1.f}, {7.f, 3.f, 1.f, 1.f},    {3.f, 3.f, 0.f, 3.f}, {0.f, 3.f, 0.f, 0.f},
      {-4.f, 3.f, 2.f, 2.f}, {4.5f, 2.f, 0.5f, 0.5f}, {5.f, 2.f, 1.f, 1.f}, {-0.5f, 2.f, 1.5f, 0.5f},
  };
  for (const WrapCase& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t << " in " << c.length;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t << " in " << c.length;
  }
}

TEST(MathfRounding, RoundsHalvesToEven) {
  // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up; adding a half and flooring
  // would give 3 for the first.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  // Zero counts as positive, so callers can multiply by the sign without losing the value.
  EXPECT_EQ(Mathf::Sign(0.f), 1.f);
  EXPECT_EQ(Mathf::Sign(-3.f), -1.f);
}

TEST(MathfRounding, PowersOfTwo) {
  // 3 and 6 lie midway between two powers and go up, 5 is nearer to 4, and 0 maps to itself
  // although it is no power of two.
  const std::pair<int, int> closest[] = {{0, 0}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {33, 32}, {1000, 1024}};
  for (const auto& [value, expected] : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(value), expected) << value;
  // The usual bit test n & (n - 1) is zero for 0 as well, so zero has to be excluded separately.
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
}

TEST(MathfCompare, ApproximatelyUsesARelativeTolerance) {
  EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
  // A gap of 0.5 is only 5e-7 of the value here, while the 0.001 rejected above is a thousandth of
  // its value.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  // Around zero a relative tolerance shrinks to nothing, so a tiny absolute one decides: Epsilon
  // passes and 1e-30 does not.
  EXPECT_TRUE(Mathf::Approximately(0.f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(MathfNoise, PerlinNoiseIsBoundedRepeatableAndSmooth) {
  // Each extreme starts at the opposite end of the range, so the samples can only pull it the
  // right way.
  float lowest = 1.f;
  float highest = 0.f;
  for (int i = -50; i < 50; ++i) {
    for (int j = -50; j < 50; ++j) {
      // These strides reach a whole number only at index 0. Perlin noise has the same value at all
      // whole-number lattice points, so whole steps would show no variation.
      const float x = static_cast<float>(i) * 0.37f;
      const float y = static_cast<float>(j) * 0.29f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.f);
      ASSERT_LE(n, 1.f);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
      lowest = Mathf::Min(lowest, n);
      highest = Mathf::Max(highest, n);
    }
  }
  // A constant function would pass the range, repeat and smoothness checks, so the samples must
  // also spread out.
  EXPECT_LT(lowest, 0.3f);
  EXPECT_GT(highest, 0.7f);
}

}  // namespace
}  // namespace gw
