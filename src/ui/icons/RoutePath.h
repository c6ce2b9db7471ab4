// A thick route drawn like a turtle: straight runs and circular turns from a start point and heading,
// ending in an arrow head. The direction arrows are built from it. Headings are degrees on screen:
// 0 points right, -90 up, and a positive turn is a right turn (clockwise).
#pragma once

#include <optional>

#include "ui/icons/Shape.h"

namespace gw::icons {

class RoutePath {
 public:
  RoutePath(Vector2 start, float headingDeg, float halfWidth);

  RoutePath& Line(float length);
  // Turns by `degrees` (positive right, negative left) along a circle of `radius` through the centre line.
  RoutePath& Turn(float radius, float degrees);
  // Turns on the spot, making a sharp corner (the round line ends fill it).
  RoutePath& Pivot(float degrees);
  // The shaft so far plus an arrow head at the current point, pointing along the current heading.
  Shape WithHead(float headLength, float headHalfWidth) const;

 private:
  void Add(const Shape& piece);

  Vector2 position_;
  float heading_;
  float halfWidth_;
  std::optional<Shape> shaft_;
};

}  // namespace gw::icons
