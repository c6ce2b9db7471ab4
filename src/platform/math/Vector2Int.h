// Integer two-component vector for grid cells and pixel sizes. Equality is exact.
#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/math/Vector2.h"

namespace gw {

// Does its arithmetic component by component in int and goes to float only for lengths and in
// ToVector2. Values enter from Vector2 through RoundToInt, FloorToInt or CeilToInt, so the caller
// picks the rounding by name. Sums, products and squares are formed in int and have to fit there.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Squares are summed in int before any conversion: {30000, 30000} gives 1,800,000,000, which
  // still fits.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static float Distance(Vector2Int a, Vector2Int b) {
    return std::sqrt(static_cast<float>((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
  }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Picks per axis, so the result can equal neither input: {1, 5} and {3, 2} give {1, 2}.
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  // nearbyint follows the current rounding mode; by default ties go to the even number, so 0.5
  // becomes 0 and both 1.5 and 2.5 become 2.
  static Vector2Int RoundToInt(Vector2 v) {
    return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y))};
  }
  // Rounds down on the negative side too: -0.5 becomes -1, where a plain cast would give 0.
  static Vector2Int FloorToInt(Vector2 v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
  }
  static Vector2Int CeilToInt(Vector2 v) {
    return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y))};
  }

  constexpr Vector2Int& operator+=(Vector2Int o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2Int& operator-=(Vector2Int o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Also supplies !=, which the language rewrites from this operator.
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(Vector2Int a) {
  return {-a.x, -a.y};
}
constexpr Vector2Int operator*(Vector2Int a, int s) {
  return {a.x * s, a.y * s};
}
constexpr Vector2Int operator*(int s, Vector2Int a) {
  return {a.x * s, a.y * s};
}
// Truncates towards zero, like integer division.
constexpr Vector2Int operator/(Vector2Int a, int s) {
  // -7 / 2 gives -3, not the -4 that flooring would give; s must not be zero.
  return {a.x / s, a.y / s};
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, Vector2Int v);

}  // namespace gw
