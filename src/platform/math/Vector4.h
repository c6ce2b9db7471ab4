// Four-component float vector: homogeneous points for matrix math and packed shader parameters.
// Equality is within the engine's vector tolerance (squared distance below 1e-10).
#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Vector3.h"

namespace gw {

// Stores four floats and treats them alike in arithmetic, lengths and comparison; w has no special
// role except in the conversions to and from Vector3. Simple operations are constexpr and inline
// here, while normalizing, indexing, distance, Lerp and MoveTowards are defined out of line. A
// default vector is all zero, w included.
struct Vector4 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 0.f;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  // In homogeneous coordinates a w of 1 makes v a point, which translation moves, and 0 makes it a
  // direction, which translation leaves alone.
  constexpr Vector4(Vector3 v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}

  static constexpr Vector4 zero() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Vector4 one() { return {1.f, 1.f, 1.f, 1.f}; }

  // Drops w without dividing by it, so a projected point has to be divided by w first.
  constexpr Vector3 ToVector3() const { return {x, y, z}; }

  // Counts w as well: the point {0, 0, 0, 1} has length 1, not 0.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Zero for vectors too short to normalize.
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }

  // Indices 0 to 3 stand for x, y, z and w; others throw std::out_of_range.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr Vector4& operator+=(Vector4 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(Vector4 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  // t outside 0 to 1 extrapolates: from 0 to 10, a t of 1.5 gives 15. Lerp clamps t first.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // Returns target itself once it is within maxDistanceDelta, so repeated steps end exactly there.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
  return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(Vector4 a, float s) {
  return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator*(float s, Vector4 a) {
  return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator/(Vector4 a, float s) {
  return {a.x / s, a.y / s, a.z / s, a.w / s};
}
// Being equal within a tolerance does not chain: x values of 0, 0.000008 and 0.000016 match their
// neighbours, but the first and last differ.
constexpr bool operator==(Vector4 a, Vector4 b) {
  return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
  return !(a == b);
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace gw
