/*
 * Pins the conventions of Quaternion: the order of Euler angles, the direction of positive turns
 * and which of several equal descriptions is reported. The first test ties Quaternion::Euler to
 * known axis vectors, and the later ones use it as the yardstick for look, interpolation and
 * comparison results. Angles are in degrees. Equality accepts a quaternion and its negation as one
 * rotation and allows a small difference, so the tests compare orientations rather than
 * components.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"

namespace gw {
namespace {

// Euler angles name the same orientation when each angle agrees modulo 360.
void ExpectSameAngles(Vector3 actual, Vector3 expected) {
  // A plain difference would call 359.999 and 0 almost a full turn apart; the wrapped one is
  // 0.001.
  EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.f, 2e-3f) << "pitch " << actual.x;
  EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.f, 2e-3f) << "yaw " << actual.y;
  EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.f, 2e-3f) << "roll " << actual.z;
}

// expected is input after the rotation built from euler.
struct EulerTurnCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
  // For 90, 0, 90 the roll lifts right to up and the pitch then tips up to forward. With the pitch
  // first, right would stay where it is and end at up, so the row tells the two orders apart.
  const EulerTurnCase cases[] = {
      // Single axes: yaw turns forward to the right, pitch tips it down, roll lifts right up.
      {{0.f, 90.f, 0.f}, Vector3::forward(), Vector3::right()},
      {{90.f, 0.f, 0.f}, Vector3::forward(), Vector3::down()},
      {{0.f, 0.f, 90.f}, Vector3::right(), Vector3::up()},
      // Combinations only come out right when z applies first, then x, then y.
      {{0.f, 90.f, 90.f}, Vector3::right(), Vector3::up()},
      {{90.f, 90.f, 0.f}, Vector3::forward(), Vector3::down()},
      {{90.f, 0.f, 90.f}, Vector3::right(), Vector3::forward()},
      {{90.f, 90.f, 90.f}, Vector3::up(), Vector3::forward()},
  };
  for (const EulerTurnCase& c : cases) {
    EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected) << "Euler" << c.euler;
  }
  const Vector3 euler{30.f, -50.f, 70.f};
  // The rightmost factor acts first: z, then x, then y. The three angles differ in size, so
  // exchanging two factors changes the result.
  EXPECT_EQ(Quaternion::Euler(euler), Quaternion::AngleAxis(euler.y, Vector3::up()) *
                                          Quaternion::AngleAxis(euler.x, Vector3::right()) *
                                          Quaternion::AngleAxis(euler.z, Vector3::forward()));
}

// reported holds the angles eulerAngles gives back, which may differ from input while naming the
// same rotation.
struct EulerRoundTripCase {
  Vector3 input;
  Vector3 reported;
};

TEST(QuaternionEuler, EulerAnglesReportsWrappedAnglesOfTheSameRotation) {
  // Pitch 120 folds to 180 - 120 = 60 while yaw and roll gain 180, giving 190 and 200. Looking
  // straight down, yaw 30 and roll 20 merge into 30 - 20 = 10; looking straight up they merge into
  // 30 + 20 = 50.
  const EulerRoundTripCase cases[] = {
      {{10.f, 20.f, 30.f}, {10.f, 20.f, 30.f}},
      {{-10.f, -20.f, -30.f}, {350.f, 340.f, 330.f}},
      {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
      {{0.f, 360.f, 0.f}, {0.f, 0.f, 0.f}},
      {{0.f, 450.f, -450.f}, {0.f, 90.f, 270.f}},
      {{89.f, 45.f, 10.f}, {89.f, 45.f, 10.f}},
      {{-88.5f, 120.f, 75.f}, {271.5f, 120.f, 75.f}},
      // Beyond 90 the pitch folds back and yaw and roll flip by half a turn.
      {{180.f, 0.f, 0.f}, {0.f, 180.f, 180.f}},
      {{120.f, 10.f, 20.f}, {60.f, 190.f, 200.f}},
      // Looking straight down or up, yaw and roll share one axis: the turn goes into yaw.
      {{90.f, 30.f, 0.f}, {90.f, 30.f, 0.f}},
      {{90.f, 30.f, 20.f}, {90.f, 10.f, 0.f}},
      {{-90.f, 30.f, 20.f}, {270.f, 50.f, 0.f}},
  };
  for (const EulerRoundTripCase& c : cases) {
    // Failures inside ExpectSameAngles point at the helper, so the trace adds the row they belong
    // to.
    SCOPED_TRACE(testing::Message() << "Euler" << c.input);
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 reported = q.eulerAngles();
    ExpectSameAngles(reported, c.reported);
    // ExpectSameAngles ignores whole turns and would accept -10 for 350, so the range needs its
    // own check.
    for (float angle : {reported.x, reported.y, reported.z}) {
      EXPECT_GE(angle, 0.f);
      EXPECT_LT(angle, 360.f);
    }
    // Whatever angles are reported, building from them must lead back to the same rotation.
    EXPECT_EQ(Quaternion::Euler(reported), q);
  }
}

TEST(QuaternionAxis, AngleAxisRotatesAboutTheAxisWithAnyLength) {
  EXPECT_EQ(Quaternion::AngleAxis(90.f, Vector3::up()) * Vector3::forward(), Vector3::right());
  // Only the direction of the axis counts, so a length of 5 changes nothing.
  EXPECT_EQ(Quaternion::AngleAxis(90.f, {0.f, 5.f, 0.f}) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(-90.f, Vector3::up()) * Vector3::forward(), Vector3::left());
  // The diagonal is equally far from all three axes, so a third of a turn about it moves right to
  // up, up to forward and forward to right.
  EXPECT_EQ(Quaternion::AngleAxis(120.f, Vector3::one()) * Vector3::right(), Vector3::up());
  // A zero axis has no direction to turn about, so no turn is expected.
  EXPECT_EQ(Quaternion::AngleAxis(45.f, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionAxis, ToAngleAxisRecoversAngleAndUnitAxis) {
  float angle = 0.f;
  Vector3 axis;
  Quaternion::AngleAxis(120.f, {2.f, 2.f, 0.f}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.f, 1e-3f);
  // The axis comes back with length 1: 2 / sqrt(8) = 0.7071 for x and y.
  EXPECT_EQ(axis, (Vector3{0.70710678f, 0.70710678f, 0.f}));

  // The same rotation is described with a positive angle, so the sign moves into the axis.
  Quaternion::AngleAxis(-90.f, Vector3::up()).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 90.f, 1e-3f);
  EXPECT_EQ(axis, Vector3::down());

  // Without a turn the vector part is zero and yields no axis. Right is the fallback, so the
  // caller still gets a unit vector.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.f);
  EXPECT_EQ(axis, Vector3::right());
}

// forward and upwards are directions that need not have unit length; euler is the orientation they
// should lead to.
struct LookCase {
  Vector3 forward;
  Vector3 upwards;
  Vector3 euler;
};

TEST(QuaternionLook, LookRotationMatchesEulerOrientations) {
  // Looking along 0, -1, 1 is halfway down, a pitch of +45. With upwards pointing right, local up
  // has to turn clockwise by 90, which is a roll of 270.
  const LookCase cases[] = {
      {Vector3::forward(), Vector3::up(), {0.f, 0.f, 0.f}},
      {Vector3::right(), Vector3::up(), {0.f, 90.f, 0.f}},
      {Vector3::back(), Vector3::up(), {0.f, 180.f, 0.f}},
      {{-3.f, 0.f, 0.f}, Vector3::up(), {0.f, 270.f, 0.f}},
      {{0.f, -1.f, 1.f}, Vector3::up(), {45.f, 0.f, 0.f}},
      {Vector3::forward(), Vector3::right(), {0.f, 0.f, 270.f}},
      // Forward along upwards has no defined roll; it falls back to the shortest turn from +z.
      {Vector3::up(), Vector3::up(), {270.f, 0.f, 0.f}},
      {Vector3::down(), Vector3::up(), {90.f, 0.f, 0.f}},
  };
  for (const LookCase& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.upwards);
    EXPECT_EQ(q, Quaternion::Euler(c.euler)) << "look " << c.forward << " up " << c.upwards;
    // Checked besides the Euler angles, since it holds for the rows with a fallback roll too.
    EXPECT_EQ(q * Vector3::forward(), c.forward.normalized());
  }
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionLook, LookRotationKeepsUpInThePlaneOfUpwards) {
  const Vector3 forward{1.f, 2.f, 3.f};
  const Quaternion q = Quaternion::LookRotation(forward);
  const Vector3 up = q * Vector3::up();
  // Up itself tilts because forward slopes, so the level right axis is the sign that no roll crept
  // in.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.f, 1e-6f);
  // An upside-down orientation would also have a level right axis; the positive height rules it
  // out.
  EXPECT_GT(up.y, 0.f);
  EXPECT_NEAR(Vector3::Dot(up, forward), 0.f, 1e-5f);
}

TEST(QuaternionLook, FromToRotationTurnsOneDirectionOntoAnother) {
  // The forward/back and up/down pairs are opposite, so their cross product is zero and gives no
  // axis; some perpendicular axis has to be chosen. The last pair is parallel with different
  // lengths and needs no turn.
  const Vector3 pairs[][2] = {
      {Vector3::forward(), Vector3::right()}, {{1.f, 2.f, 3.f}, {-3.f, 0.5f, 2.f}},
      {Vector3::forward(), Vector3::back()},  {Vector3::up(), Vector3::down()},
      {{1.f, 1.f, 0.f}, {2.f, 2.f, 0.f}},
  };
  for (const auto& pair : pairs) {
    const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
    // Only the turned direction is compared, as opposite directions can be joined by many
    // different half turns.
    EXPECT_EQ(q * pair[0].normalized(), pair[1].normalized()) << pair[0] << " -> " << pair[1];
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
  }
}

TEST(QuaternionInterpolation, SlerpMovesAtConstantAngularSpeed) {
  const Quaternion quarter = Quaternion::Euler(0.f, 90.f, 0.f);
  EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f));
  // A quarter of 170 is 42.5. Blending the components linearly and normalising would reach only
  // about 36, so this case separates the two methods.
  EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0.f, 170.f, 0.f), 0.25f),
            Quaternion::Euler(0.f, 42.5f, 0.f));
  EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), quarter, 2.f), quarter);
  // Without the clamp the turn carries on at the same speed to twice the quarter turn.
  EXPECT_EQ(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.f),
            Quaternion::Euler(0.f, 180.f, 0.f));
}

TEST(QuaternionInterpolation, InterpolationTakesTheShortWayForNegatedQuaternions) {
  const Quaternion q = Quaternion::Euler(0.f, 90.f, 0.f);
  // Negating all four components names the same rotation, but its dot product with identity is
  // negative. Unless the sign is flipped first, the interpolation would go the long way, through
  // 270 degrees.
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  const Quaternion half = Quaternion::Euler(0.f, 45.f, 0.f);
  EXPECT_EQ(negated, q);
  EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f), half);
  EXPECT_EQ(Quaternion::Lerp(Quaternion::identity(), negated, 0.5f), half);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), negated), 90.f, 1e-3f);
}

TEST(QuaternionInterpolation, RotateTowardsLimitsTheStep) {
  const Quaternion target = Quaternion::Euler(0.f, 90.f, 0.f);
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 30.f),
            Quaternion::Euler(0.f, 30.f, 0.f));
  // The limit exceeds the remaining 90, so the step ends at the target.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 200.f), target);
}

TEST(QuaternionCompare, AngleAndEquality) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.f, 90.f, 0.f)), 90.f, 1e-3f);
  // 270 one way is 90 the other way, and Angle reports the smaller one.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.f, 270.f, 0.f)), 90.f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(10.f, 0.f, 0.f), Quaternion::Euler(0.f, 0.f, 0.f)), 10.f,
              1e-3f);
  // Rotations a small fraction of a degree apart count as equal.
  EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.f, 0.05f, 0.f)), 0.f);
  EXPECT_EQ(Quaternion::identity(), Quaternion::Euler(0.f, 0.05f, 0.f));
  // Half the angle enters the dot product: one degree lowers it by about 4e-5, but 0.05 degrees by
  // only 1e-7, close to what a float can resolve just below 1.
  EXPECT_NE(Quaternion::identity(), Quaternion::Euler(0.f, 1.f, 0.f));
}

TEST(QuaternionCompare, InverseAndComposition) {
  const Quaternion q = Quaternion::Euler(25.f, -60.f, 110.f);
  const Vector3 v{1.f, 2.f, 3.f};
  EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
  const Quaternion p = Quaternion::Euler(-5.f, 15.f, 40.f);
  // A product turns by its right factor first, the same as applying the two rotations one after
  // the other.
  EXPECT_EQ((q * p) * v, q * (p * v));
  EXPECT_EQ(Quaternion(0.f, 0.f, 0.f, 2.f).normalized(), Quaternion::identity());
  // A length of zero cannot be divided out, so identity stands in as a usable rotation.
  EXPECT_EQ(Quaternion(0.f, 0.f, 0.f, 0.f).normalized(), Quaternion::identity());
  // A default-constructed quaternion has to start with w = 1, as four zeros would be no rotation.
  EXPECT_EQ(Quaternion().w, 1.f);
}

}  // namespace
}  // namespace gw
