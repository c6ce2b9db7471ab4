// Unit quaternion for rotations. Euler angles are in degrees and apply z, then x, then y
// (roll, pitch, yaw), so Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// Equality means "same rotation": q and -q compare equal.
#pragma once

#include <iosfwd>
#include "platform/math/Vector3.h"

namespace gw {

struct Quaternion {
  static constexpr float kEpsilon = 1e-6f;

  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  // Default-constructed quaternions are the identity rotation, so members never start degenerate.
  float w = 1.f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Each angle in [0, 360); pitch is kept in [-90, 90] before wrapping, as the engine reports it.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

  // Axis need not be normalized; a zero axis gives identity.
  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  // Angle in [0, 360]; identity reports angle 0 and axis right.
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
  // Rotation whose +z looks along forward with +y as close to upwards as possible; zero forward gives
  // identity, and forward parallel to upwards falls back to the shortest rotation from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Degrees between two rotations, 0 for nearly equal ones.
  static float Angle(Quaternion a, Quaternion b);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Conjugate; the inverse for unit quaternions.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Identity for quaternions too short to normalize.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  float& operator[](int index);
  float operator[](int index) const;
};

// Applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Vector3 operator*(Quaternion rotation, Vector3 point);
constexpr bool operator==(Quaternion a, Quaternion b) {
  const float dot = Quaternion::Dot(a, b);
  return dot > 1.f - Quaternion::kEpsilon || dot < -(1.f - Quaternion::kEpsilon);
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
  return !(a == b);
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace gw
