/*
 * Builds compound outlines from Shape primitives. Stars and regular polygons place their points by
 * angle and radius and pass them to Shape::Polygon, while Heart joins two circles with a polygon
 * for the lower part.
 */
#include "ui/icons/IconShapes.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace gw::icons {

std::vector<Vector2> StarPoints(Vector2 center, float outerRadius, float innerRadius, int tips,
                                float rotationDeg) {
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(tips) * 2);
  const float step = 180.f / static_cast<float>(tips);
  // Even points are tips and odd ones are notches, half a tip spacing apart: five tips give steps
  // of 36 degrees.
  for (int i = 0; i < tips * 2; ++i) {
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    const float rad = (rotationDeg + step * static_cast<float>(i)) * Mathf::Deg2Rad;
    points.push_back(center + Vector2{std::cos(rad), std::sin(rad)} * radius);
  }
  return points;
}

Shape Star(Vector2 center, float outerRadius, float innerRadius, float rounding, int tips) {
  // Shrinking the radii before growing keeps the tips near their unrounded reach.
  const float shrink = rounding * 1.6f;
  // Radii of 19 and 8.5 with a rounding of 1.5 become 16.6 and 7.6 before the outline grows back
  // by 1.5.
  return Shape::Polygon(StarPoints(center, outerRadius - shrink, innerRadius - rounding * 0.6f, tips))
      .Inflated(rounding);
}

// Fewer than three sides makes Shape::Polygon throw.
Shape RegularPolygon(Vector2 center, float radius, int sides, float rotationDeg) {
  std::vector<Vector2> points;
  for (int i = 0; i < sides; ++i) {
    const float rad =
        (rotationDeg + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * Mathf::Deg2Rad;
    points.push_back(center + Vector2{std::cos(rad), std::sin(rad)} * radius);
  }
  return Shape::Polygon(points);
}

Shape Heart(Vector2 center, float lobeRadius) {
  // The lower edges leave the lobes at 45 degrees and meet at the tip, tangent to both circles.
  const float r = lobeRadius;
  const float d = 0.75f * r;
  const float k = 0.70710678f * r;
  const Vector2 left = center + Vector2{-d, 0.f};
  const Vector2 right = center + Vector2{d, 0.f};
  const Vector2 tip = center + Vector2{0.f, d + 2.f * k};
  // The upper middle point, 0.5 r above the centre, stays below the crossing of the circles at
  // about 0.66 r, so the lobes alone form the dip.
  const Shape body =
      Shape::Polygon({left + Vector2{-k, k}, center + Vector2{0.f, -0.5f * r}, right + Vector2{k, k}, tip});
  return Shape::Circle(left, r) | Shape::Circle(right, r) | body;
}

}  // namespace gw::icons
