/*
 * Builds, converts and blends rotations. Euler composes three AngleAxis turns, while eulerAngles,
 * LookRotation and vector rotation work through RotationBasis. The interpolators move the second
 * quaternion to the first one's side, blend and renormalise, and SlerpUnclamped hands nearly equal
 * inputs to LerpUnclamped. Rotating a vector does not normalise, so the quaternion must already
 * have unit length.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/RotationBasis.h"
#include "platform/math/VectorOps.h"

namespace gw {
namespace {

// The order here defines what each index of operator[] means.
constexpr float Quaternion::*kComponents[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};

// Below this cosine of pitch the yaw and roll axes line up and only their sum or difference is known.
constexpr float kGimbalCosine = 1e-5f;
// Wrapped angles this close below 360 read as 0, so rounding noise never reports 359.9999.
constexpr float kFullTurnSnap = 1e-4f;
// Above this dot product slerp falls back to normalized lerp, where both agree to float precision.
constexpr float kSlerpLinearDot = 0.9995f;

// Maps -90 to 270, and 359.99995 to 0 through the snap.
float WrapDegrees(float degrees) {
  const float wrapped = Mathf::Repeat(degrees, 360.f);
  return wrapped >= 360.f - kFullTurnSnap ? 0.f : wrapped;
}

Quaternion Scaled(Quaternion q, float s) {
  return {q.x * s, q.y * s, q.z * s, q.w * s};
}
// Neither Scaled nor Sum keeps unit length in general, so the blends normalise their result.
Quaternion Sum(Quaternion a, Quaternion b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// b or -b, whichever lies on a's side, so interpolation takes the short way round.
Quaternion SameHemisphere(Quaternion a, Quaternion b) {
  // Negating all four components leaves the rotation unchanged, so only the path between the two
  // differs.
  return Quaternion::Dot(a, b) < 0.f ? Scaled(b, -1.f) : b;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
         AngleAxis(zDegrees, Vector3::forward());
}

// The angles describe the same rotation but need not be the ones given to Euler: Euler(100, 0, 0)
// reads back as about (80, 180, 180), because pitch never passes 90 before wrapping.
Vector3 Quaternion::eulerAngles() const {
  // For R = Ry * Rx * Rz: m12 = -sin(pitch), m02 and m22 carry yaw, m10 and m11 carry roll.
  const RotationBasis basis = RotationBasis::FromQuaternion(normalized());
  const float m02 = basis.forward.x, m12 = basis.forward.y, m22 = basis.forward.z;
  const float m10 = basis.right.y, m11 = basis.up.y;
  // Never negative, which keeps the atan2 pitch within [-90, 90]. It also stays accurate near 90,
  // where an arcsine of m12 would lose precision.
  const float cosPitch = std::sqrt(m02 * m02 + m22 * m22);
  const float pitch = std::atan2(-m12, cosPitch);
  float yaw = 0.f;
  float roll = 0.f;
  if (cosPitch > kGimbalCosine) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // Pitch is +-90: put the whole turn into yaw and report no roll.
    const float m00 = basis.right.x, m01 = basis.up.x;
    // At pitch +90 only yaw minus roll can be recovered, at -90 only their sum. Euler(90, 50, 20)
    // therefore reports yaw 30 and roll 0.
    yaw = m12 < 0.f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
  }
  return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
          WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  const float length = axis.magnitude();
  if (length < Vector3::kEpsilon) return identity();
  const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  // Dividing the sine by the length normalises the axis in the same step. For 90 degrees about (0,
  // 2, 0) the result is (0, 0.707, 0, 0.707).
  const Vector3 v = axis * (std::sin(half) / length);
  return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  const Quaternion q = normalized();
  // Rounding can leave w just outside [-1, 1], where acos returns NaN.
  const float cosHalf = Mathf::Clamp(q.w, -1.f, 1.f);
  angleDegrees = 2.f * std::acos(cosHalf) * Mathf::Rad2Deg;
  const float sinHalf = std::sqrt(1.f - cosHalf * cosHalf);
  // The axis cannot be recovered when the sine vanishes. This also covers w near -1, a full turn,
  // which is reported as 0 rather than 360.
  if (sinHalf < 1e-6f) {
    angleDegrees = 0.f;
    axis = Vector3::right();
    return;
  }
  axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 z = forward.normalized();
  if (z == Vector3::zero()) return identity();
  // The operand order matters: up cross forward gives +x, and forward cross right then gives +y.
  // Swapping either would mirror the basis and break ToQuaternion.
  const Vector3 x = Vector3::Cross(upwards, z);
  const float xLength = x.magnitude();
  if (xLength < Vector3::kEpsilon) return FromToRotation(Vector3::forward(), z);
  const Vector3 right = x / xLength;
  return RotationBasis{right, Vector3::Cross(z, right), z}.ToQuaternion();
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  const Vector3 from = fromDirection.normalized();
  const Vector3 to = toDirection.normalized();
  if (from == Vector3::zero() || to == Vector3::zero()) return identity();
  const float cosine = Vector3::Dot(from, to);
  if (cosine >= 1.f - kEpsilon) return identity();
  // For opposite directions both the cross product and 1 + cosine vanish, so the general formula
  // below would have nothing to normalise. A w of 0 encodes the half turn.
  if (cosine <= -1.f + kEpsilon) {
    // Half turn about the axis perpendicular to `from` and to the world axis it is least aligned with.
    const Vector3 a{std::fabs(from.x), std::fabs(from.y), std::fabs(from.z)};
    const Vector3 least = a.x < a.y ? (a.x < a.z ? Vector3::right() : Vector3::forward())
                                    : (a.y < a.z ? Vector3::up() : Vector3::forward());
    const Vector3 axis = Vector3::Cross(least, from).normalized();
    return {axis.x, axis.y, axis.z, 0.f};
  }
  const Vector3 axis = Vector3::Cross(from, to);
  // The cross product has length sin(angle), and sin(angle) / (1 + cos(angle)) is tan(angle / 2),
  // so normalising yields the half-angle quaternion without any trigonometric call.
  return Normalize({axis.x, axis.y, axis.z, 1.f + cosine});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  const Quaternion target = SameHemisphere(a, b);
  const float cosine = Dot(a, target);
  // Close to 1 the sine below approaches zero and the division would become unstable.
  if (cosine > kSlerpLinearDot) return LerpUnclamped(a, target, t);
  const float angle = std::acos(Mathf::Clamp(cosine, -1.f, 1.f));
  const float sinAngle = std::sin(angle);
  // The weights keep the turning speed constant over t. At an angle of 60 degrees and t = 0.5 both
  // are 0.5 / 0.866 = 0.577.
  return Normalize(
      Sum(Scaled(a, std::sin(angle * (1.f - t)) / sinAngle), Scaled(target, std::sin(angle * t) / sinAngle)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  return Normalize(Sum(Scaled(a, 1.f - t), Scaled(SameHemisphere(a, b), t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero and lands exactly on the target.
  if (angle == 0.f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshoot; a negative
  // step gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as one rotation. The dot product is the cosine of half the
  // angle, hence the doubling below: 0.707 gives 45 * 2 = 90 degrees.
  const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
  return dot > 1.f - kEpsilon ? 0.f : std::acos(dot) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float length = std::sqrt(Dot(q, q));
  // Epsilon is the smallest positive float, so only a length of exactly zero gives identity,
  // including when the squares underflow.
  if (length < Mathf::Epsilon) return identity();
  return Scaled(q, 1.f / length);
}

float& Quaternion::operator[](int index) {
  return vector_ops::Component(*this, kComponents, index);
}
float Quaternion::operator[](int index) const {
  return const_cast<Quaternion&>(*this)[index];
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
  return RotationBasis::FromQuaternion(rotation).Apply(point);
}

}  // namespace gw
