// Integer three-component vector for grid cells and lattice coordinates. Equality is exact.
#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Vector3.h"

namespace gw {

// Does its arithmetic component by component in int, for three axes, and goes to float only for
// lengths and in ToVector3. Values enter from Vector3 through RoundToInt, FloorToInt or CeilToInt,
// which differ only in how they treat fractions. Results of the int operations have to fit in int.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int xValue, int yValue, int zValue) : x(xValue), y(yValue), z(zValue) {}

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  // All three squares are added in int: {20000, 20000, 20000} gives 1,200,000,000, which still
  // fits.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  // A float holds whole numbers exactly up to 16,777,216; larger components may be rounded.
  constexpr Vector3 ToVector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static float Distance(Vector3Int a, Vector3Int b) {
    // Subtracts in int, so no precision is lost before the square root: {1, 2, 3} to {3, 5, 9}
    // differs by {2, 3, 6}, giving sqrt(49) = 7.
    const Vector3Int d{a.x - b.x, a.y - b.y, a.z - b.z};
    return d.magnitude();
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // With Max this yields the two corners of the box around a and b; each axis is chosen on its
  // own.
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // Ties go to the even number in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4. The
  // rounded value has to fit in int, as in the two conversions below.
  static Vector3Int RoundToInt(Vector3 v) {
    return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y)),
            static_cast<int>(std::nearbyint(v.z))};
  }
  // Keeps cells equally wide across zero: everything from -1 up to just below 0 lands in cell -1.
  static Vector3Int FloorToInt(Vector3 v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
            static_cast<int>(std::floor(v.z))};
  }
  // Rounds up, so 0.2 becomes 1 and -0.5 becomes 0.
  static Vector3Int CeilToInt(Vector3 v) {
    return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y)),
            static_cast<int>(std::ceil(v.z))};
  }

  constexpr Vector3Int& operator+=(Vector3Int o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3Int& operator-=(Vector3Int o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3Int& operator*=(int s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // Compares each component exactly, without the tolerance of Vector3, and also provides !=.
  friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(Vector3Int a) {
  return {-a.x, -a.y, -a.z};
}
constexpr Vector3Int operator*(Vector3Int a, int s) {
  return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3Int operator*(int s, Vector3Int a) {
  return {a.x * s, a.y * s, a.z * s};
}
// Truncates towards zero, like integer division.
constexpr Vector3Int operator/(Vector3Int a, int s) {
  // {-7, 7, 0} / 2 gives {-3, 3, 0}; s must not be zero.
  return {a.x / s, a.y / s, a.z / s};
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, Vector3Int v);

}  // namespace gw
