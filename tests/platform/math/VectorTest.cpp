/*
 * Checks the float and integer vector types together with their printing: tolerant equality,
 * arithmetic, angles, projection and movement over time. Expected values follow from axes with
 * right as +x, up as +y and forward as +z, and from round numbers such as 3-4-5 triangles. Because
 * equality has a tolerance, whole vectors can be compared directly, and looser results are checked
 * through their length, angle or distance. Degenerate inputs such as zero vectors have a defined
 * result instead of NaN.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/math/MathFormat.h"

namespace gw {
namespace {

TEST(VectorEquality, ComparesWithinTheVectorTolerance) {
  const Vector3 a{1.f, 2.f, 3.f};
  // The offsets 9e-6 and 2e-5 enclose the tolerance from both sides; both are larger than the
  // float spacing at these values, so they survive the addition.
  EXPECT_EQ(a, (Vector3{1.f + 9e-6f, 2.f, 3.f}));
  EXPECT_NE(a, (Vector3{1.f + 2e-5f, 2.f, 3.f}));
  EXPECT_EQ((Vector2{1.f, 2.f}), (Vector2{1.f, 2.f + 9e-6f}));
  EXPECT_NE((Vector2{1.f, 2.f}), (Vector2{1.f, 2.f + 2e-5f}));
  EXPECT_EQ((Vector4{1.f, 2.f, 3.f, 4.f}), (Vector4{1.f, 2.f, 3.f, 4.f + 9e-6f}));
  EXPECT_NE((Vector4{1.f, 2.f, 3.f, 4.f}), (Vector4{1.f, 2.f, 3.f, 4.f + 2e-5f}));
}

TEST(VectorBasics, ConversionsAndIndexing) {
  EXPECT_EQ(Vector3(1.f, 2.f), (Vector3{1.f, 2.f, 0.f}));
  EXPECT_EQ(Vector3::FromVector2({4.f, 5.f}), (Vector3{4.f, 5.f, 0.f}));
  EXPECT_EQ((Vector3{4.f, 5.f, 6.f}).ToVector2(), (Vector2{4.f, 5.f}));
  EXPECT_EQ((Vector3Int{1, -2, 3}).ToVector3(), (Vector3{1.f, -2.f, 3.f}));
  EXPECT_EQ((Vector2Int{3, 4}).ToVector2(), (Vector2{3.f, 4.f}));
  EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.f);
  // The components differ by 0, 3 and 4, so the distance is 5.
  EXPECT_FLOAT_EQ(Vector3Int::Distance({1, 1, 1}, {1, 4, 5}), 5.f);

  Vector3 v{1.f, 2.f, 3.f};
  // Indexing yields a reference, so writing through it changes the named component.
  v[2] = 7.f;
  EXPECT_EQ(v.z, 7.f);
  EXPECT_THROW(v[3], std::out_of_range);
  // A negative index has to be refused too, not just one past the end.
  EXPECT_THROW((Vector2{}[-1]), std::out_of_range);
}

TEST(VectorBasics, ArithmeticAndNormalization) {
  EXPECT_EQ(2.f * Vector3(1.f, 2.f, 3.f) - Vector3(1.f, 1.f, 1.f) / 2.f, (Vector3{1.5f, 3.5f, 5.5f}));
  EXPECT_EQ(Vector3::Scale({1.f, 2.f, 3.f}, {2.f, 3.f, 4.f}), (Vector3{2.f, 6.f, 12.f}));
  EXPECT_EQ((Vector3{3.f, 0.f, 4.f}).normalized(), (Vector3{0.6f, 0.f, 0.8f}));
  // A length of 1e-6 is too short for a reliable direction, so the result is zero rather than a
  // unit vector blown up from rounding noise.
  EXPECT_EQ((Vector3{1e-6f, 0.f, 0.f}).normalized(), Vector3::zero());
  EXPECT_EQ((Vector2{1e-6f, 0.f}).normalized(), Vector2::zero());
  // The length of 10 is cut to 5 by halving the components. The next vector has length 1, below
  // the limit, and stays as it is.
  EXPECT_EQ(Vector3::ClampMagnitude({0.f, 6.f, 8.f}, 5.f), (Vector3{0.f, 3.f, 4.f}));
  EXPECT_EQ(Vector3::ClampMagnitude({0.f, 0.6f, 0.8f}, 5.f), (Vector3{0.f, 0.6f, 0.8f}));
}

TEST(VectorDirections, CrossIsLeftHanded) {
  // With forward as +z these three products follow the cycle x, y, z; swapping the operands of one
  // would negate it.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

// axis decides the sign of degrees: seen against its direction, clockwise turns are positive.
struct SignedAngleCase {
  Vector3 from;
  Vector3 to;
  Vector3 axis;
  float degrees;
};

TEST(VectorDirections, SignedAngleTurnsClockwiseSeenFromAboveAsPositive) {
  // Flipping the axis flips the sign, as the third row shows. For a half turn the cross product
  // vanishes and gives no sign, and +180 is expected.
  const SignedAngleCase cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90.f},
      {Vector3::forward(), Vector3::left(), Vector3::up(), -90.f},
      {Vector3::forward(), Vector3::right(), Vector3::down(), -90.f},
      {Vector3::forward(), {1.f, 0.f, 1.f}, Vector3::up(), 45.f},
      {Vector3::forward(), Vector3::down(), Vector3::right(), 90.f},
      {Vector3::forward(), Vector3::back(), Vector3::up(), 180.f},
  };
  for (const SignedAngleCase& c : cases) {
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-3f) << c.from << " -> " << c.to;
  }
  // In 2D there is no axis and the sense is the other way round: counter-clockwise, from right to
  // up, is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.f, 1e-3f);
}

TEST(VectorDirections, AngleIsUnsignedAndZeroForDegenerateVectors) {
  EXPECT_NEAR(Vector3::Angle({1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}), 45.f, 1e-3f);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.f, 1e-3f);
  EXPECT_EQ(Vector3::Angle({2.f, 0.f, 0.f}, {5.f, 0.f, 0.f}), 0.f);
  // With a zero vector the cosine would be a division by zero; the expected angle is 0.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.f);
  // The second vector points at 225 degrees, and the smaller of the two angles between them is
  // 135.
  EXPECT_NEAR(Vector2::Angle({1.f, 0.f}, {-1.f, -1.f}), 135.f, 1e-3f);
}

TEST(VectorDirections, ProjectReflectAndPerpendicular) {
  // The length of the second vector must cancel out: the dot product 8 over the squared length 4
  // gives 2, times 0, 2, 0 is 0, 4, 0.
  EXPECT_EQ(Vector3::Project({3.f, 4.f, 5.f}, {0.f, 2.f, 0.f}), (Vector3{0.f, 4.f, 0.f}));
  EXPECT_EQ(Vector3::Project({3.f, 4.f, 5.f}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane({3.f, 4.f, 5.f}, {0.f, 2.f, 0.f}), (Vector3{3.f, 0.f, 5.f}));
  // Nothing is projected onto a zero normal, so nothing is taken away from the vector.
  EXPECT_EQ(Vector3::ProjectOnPlane({3.f, 4.f, 5.f}, Vector3::zero()), (Vector3{3.f, 4.f, 5.f}));
  EXPECT_EQ(Vector3::Reflect({1.f, -1.f, 0.f}, Vector3::up()), (Vector3{1.f, 1.f, 0.f}));
  EXPECT_EQ(Vector2::Reflect({1.f, -1.f}, Vector2::up()), (Vector2{1.f, 1.f}));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());

  Vector3 normal{0.f, 3.f, 0.f};
  Vector3 tangent{1.f, 1.f, 0.f};
  // Both arguments are changed in place. The normal shrinks to length 1, and the tangent loses its
  // part along the normal, 0, 1, 0, before it is normalised.
  Vector3::OrthoNormalize(normal, tangent);
  EXPECT_EQ(normal, Vector3::up());
  EXPECT_EQ(tangent, Vector3::right());
}

TEST(VectorMotion, MoveTowardsStopsAtTheTarget) {
  const Vector3 target{10.f, 0.f, 0.f};
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 3.f), (Vector3{3.f, 0.f, 0.f}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 20.f), target);
  // The distance is zero here, so there is no direction to divide out and the target itself must
  // come back.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 1.f), target);
  // A negative step moves away from the target, as in Mathf::MoveTowards.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, -1.f), (Vector3{-1.f, 0.f, 0.f}));
  EXPECT_EQ(Vector2::MoveTowards({0.f, 0.f}, {0.f, 4.f}, 5.f), (Vector2{0.f, 4.f}));
}

TEST(VectorMotion, LerpClampsAndSlerpInterpolatesAngleAndLength) {
  EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.f), Vector3::one());
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.f), 2.f * Vector3::one());

  // The lengths 1 and 3 blend to 2 while the direction turns by half of 90. A straight blend would
  // give 0.5, 0, 1.5, whose length is only 1.58.
  const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.f, 0.5f);
  EXPECT_NEAR(half.magnitude(), 2.f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3::right()), 45.f, 1e-3f);
  EXPECT_NEAR(half.y, 0.f, 1e-6f);

  // Opposite directions leave the plane of the turn open, and a straight blend would pass through
  // zero. Only length and angle are checked, since any perpendicular direction is right.
  const Vector3 opposite = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
  EXPECT_NEAR(opposite.magnitude(), 1.f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(opposite, Vector3::forward()), 90.f, 1e-3f);
}

TEST(VectorMotion, RotateTowardsLimitsAngleAndLengthChange) {
  // The angle limit is in radians, unlike the results of Angle. 45 of the 90 degrees are turned,
  // and the length grows by 1 to 2 although the target has length 4.
  const Vector3 turned =
      Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 4.f, Mathf::PI / 4.f, 1.f);
  EXPECT_EQ(turned, (Vector3{0.70710678f, 0.f, 0.70710678f} * 2.f));
  EXPECT_EQ(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), Mathf::PI, 0.f), Vector3::right());
}

TEST(VectorMotion, SmoothDampConverges) {
  Vector3 position = Vector3::zero();
  Vector3 velocity;
  const Vector3 target{5.f, -3.f, 2.f};
  // 200 frames of 0.02 are 4 seconds, 16 times the smoothing time.
  for (int frame = 0; frame < 200; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    // Measured from the start, the distance may not exceed that of the target, which would be an
    // overshoot; the small margin allows for rounding.
    ASSERT_LE(Vector3::Distance(position, Vector3::zero()), target.magnitude() + 1e-4f) << "frame " << frame;
  }
  EXPECT_LT(Vector3::Distance(position, target), 1e-3f);

  Vector2 flat;
  Vector2 flatVelocity;
  for (int frame = 0; frame < 200; ++frame) {
    flat = Vector2::SmoothDamp(flat, {1.f, 1.f}, flatVelocity, 0.25f, Mathf::Infinity, 0.02f);
  }
  EXPECT_LT(Vector2::Distance(flat, {1.f, 1.f}), 1e-3f);
}

TEST(VectorFormat, PrintsComponents) {
  std::ostringstream out;
  out << Vector3{1.f, 2.5f, -3.f} << ' ' << Vector2Int{4, 5};
  // Whole values print without a decimal point, for float and integer vectors alike.
  EXPECT_EQ(out.str(), "(1, 2.5, -3) (4, 5)");
}

}  // namespace
}  // namespace gw
