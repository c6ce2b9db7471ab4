// Axis-aligned 2D rectangle given by its minimum corner and size (UI and screen space). Contains
// includes the minimum edges and excludes the maximum ones, so tiled rectangles never share a point.
#pragma once

#include <iosfwd>
#include "platform/math/Vector2.h"

namespace gw {

struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  // With a negative width or height the min and max swap, as for a flipped rectangle.
  constexpr float xMin() const { return width < 0.f ? x + width : x; }
  constexpr float yMin() const { return height < 0.f ? y + height : y; }
  constexpr float xMax() const { return width < 0.f ? x : x + width; }
  constexpr float yMax() const { return height < 0.f ? y : y + height; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }
  void SetCenter(Vector2 c) {
    x = c.x - width / 2.f;
    y = c.y - height / 2.f;
  }
  // Moving one edge keeps the opposite edge in place.
  void SetXMin(float value);
  void SetYMin(float value);
  void SetXMax(float value) { width = value - x; }
  void SetYMax(float value) { height = value - y; }

  bool Contains(Vector2 point) const;
  // Touching edges do not overlap.
  bool Overlaps(const Rect& other) const;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace gw
