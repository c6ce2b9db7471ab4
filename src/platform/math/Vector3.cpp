/*
 * Carries out the Vector3 operations that are not inline. Formulas that work for any number of
 * components are passed on to the vector_ops templates, while those that need a cross product or a
 * rotation axis are worked out here. RotateTowards and SlerpUnclamped share one path: TurnBetween
 * splits the two vectors into directions, lengths, axis and angle, RotateAboutAxis turns the start
 * direction, and the length is blended separately. Without a usable turn both fall back to
 * straight-line movement.
 */
#include "platform/math/Vector3.h"

#include <optional>

#include "platform/math/VectorOps.h"

namespace gw {
namespace {
// The order defines the index: 0 is x, 1 is y, 2 is z. The array's size is also the bound that
// Component checks against.
constexpr float Vector3::*kComponents[] = {&Vector3::x, &Vector3::y, &Vector3::z};
// Margin on the cosine, equal to an angle of about 0.0014 radians. Outside it the cross product of
// two unit vectors is still long enough for normalized() to give a direction.
constexpr float kParallelEpsilon = 1e-6f;

// Rotation of v about a unit axis (Rodrigues); positive angles turn like Quaternion::AngleAxis.
Vector3 RotateAboutAxis(Vector3 v, Vector3 unitAxis, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // The last term keeps the part of v along the axis, which a rotation must not change. Forward
  // turned by 90 degrees about up leaves only Cross(up, forward), which is right.
  return v * c + Vector3::Cross(unitAxis, v) * s + unitAxis * (Vector3::Dot(unitAxis, v) * (1.f - c));
}

// Some unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(Vector3 n) {
  constexpr float kOneOverSqrt2 = 0.70710678f;
  // Uses the pair of components whose squares sum to at least about one half, so the square root
  // never nears zero. {0, 0, 1} takes this branch and gives {0, -1, 0}.
  if (std::fabs(n.z) > kOneOverSqrt2) {
    const float k = 1.f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.f, -n.z * k, n.y * k};
  }
  const float k = 1.f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.f};
}

// Steps by at most maxDelta and stops at the goal: from 2 to 5 with 1 gives 3, from 5 to 2 with 1
// gives 4. A negative maxDelta moves away from the goal.
float MoveLength(float from, float to, float maxDelta) {
  const float delta = to - from;
  return delta > 0.f ? from + Mathf::Min(delta, maxDelta) : from - Mathf::Min(-delta, maxDelta);
}

// How direction a turns onto direction b: the unit start direction, both lengths, and the axis and
// angle of the turn. Opposite directions turn about some perpendicular axis.
struct Turn {
  Vector3 from;
  float fromLength = 0.f;
  float toLength = 0.f;
  Vector3 axis;
  float radians = 0.f;
};

// nullopt when either vector is too short or both point the same way: then no turn is needed.
std::optional<Turn> TurnBetween(Vector3 a, Vector3 b) {
  Turn turn;
  turn.fromLength = a.magnitude();
  turn.toLength = b.magnitude();
  // Must come before the divisions by both lengths below.
  if (turn.fromLength <= Vector3::kEpsilon || turn.toLength <= Vector3::kEpsilon) return std::nullopt;
  turn.from = a / turn.fromLength;
  const Vector3 to = b / turn.toLength;
  const float cosine = Vector3::Dot(turn.from, to);
  if (cosine > 1.f - kParallelEpsilon) return std::nullopt;
  // Opposite directions have a cross product close to zero, which gives no axis, so one is chosen.
  // In the remaining case the cosine lies strictly between -1 and 1, so acos needs no clamp.
  if (cosine < -1.f + kParallelEpsilon) {
    turn.axis = AnyPerpendicular(turn.from);
    turn.radians = Mathf::PI;
  } else {
    turn.axis = Vector3::Cross(turn.from, to).normalized();
    turn.radians = std::acos(cosine);
  }
  return turn;
}
}  // namespace

Vector3 Vector3::normalized() const {
  return vector_ops::Normalized(*this);
}

float& Vector3::operator[](int index) {
  return vector_ops::Component(*this, kComponents, index);
}
float Vector3::operator[](int index) const {
  // Reuses the range check of the other overload; the component is only read and is returned by
  // value.
  return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return vector_ops::Lerp(a, b, t);
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}
float Vector3::Angle(Vector3 from, Vector3 to) {
  return vector_ops::Angle(from, to);
}
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  return vector_ops::ClampMagnitude(vector, maxLength);
}
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  return vector_ops::Reflect(direction, normal);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  const float sqrLength = Dot(onNormal, onNormal);
  if (sqrLength < Mathf::Epsilon) return zero();
  // Dividing by the squared length lets onNormal have any length: {3, 4, 0} onto {2, 0, 0} is 2 *
  // (6 / 4), so {3, 0, 0}.
  return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  const float sqrLength = Dot(planeNormal, planeNormal);
  // A normal without direction defines no plane, so the vector comes back unchanged, whereas
  // Project gives zero.
  if (sqrLength < Mathf::Epsilon) return vector;
  return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const std::optional<Turn> turn = TurnBetween(current, target);
  if (!turn) return MoveTowards(current, target, maxMagnitudeDelta);
  // The cap at the full angle keeps the turn from passing target.
  return RotateAboutAxis(turn->from, turn->axis, Mathf::Min(maxRadiansDelta, turn->radians)) *
         MoveLength(turn->fromLength, turn->toLength, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const std::optional<Turn> turn = TurnBetween(a, b);
  if (!turn) return LerpUnclamped(a, b, t);
  // Halfway from {0, 0, 2} to {4, 0, 0} is a turn of 45 degrees at length 3, about {2.12, 0,
  // 2.12}. With t above 1 the turn carries on past b.
  return RotateAboutAxis(turn->from, turn->axis, turn->radians * t) *
         Mathf::LerpUnclamped(turn->fromLength, turn->toLength, t);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  const float normalLength = normal.magnitude();
  normal = normalLength > kEpsilon ? normal / normalLength : right();
  // Removes the part along normal, which works only because normal already has unit length. With
  // normal {0, 2, 0}, tangent {1, 1, 0} becomes {1, 0, 0}.
  tangent -= normal * Dot(normal, tangent);
  const float tangentLength = tangent.magnitude();
  // A tangent that was zero or parallel to normal has nothing left here, so a perpendicular is
  // made up.
  tangent = tangentLength > kEpsilon ? tangent / tangentLength : AnyPerpendicular(normal);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // currentVelocity is read and rewritten, so the caller has to keep it from one step to the next.
  return vector_ops::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace gw
