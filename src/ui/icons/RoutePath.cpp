/*
 * Moves a pen with a position and a heading, and joins capsules and arcs into a shaft behind it.
 * Line and Turn start where the last piece ended and then advance the pen, so the order of calls
 * is the route. WithHead only reads this state, so a route can be extended after it.
 */
#include "ui/icons/RoutePath.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace gw::icons {
namespace {

Vector2 Direction(float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  return {std::cos(rad), std::sin(rad)};
}

}  // namespace

RoutePath::RoutePath(Vector2 start, float headingDeg, float halfWidth)
    : position_(start), heading_(headingDeg), halfWidth_(halfWidth) {}

void RoutePath::Add(const Shape& piece) {
  shaft_ = shaft_ ? (*shaft_ | piece) : piece;
}

RoutePath& RoutePath::Line(float length) {
  const Vector2 end = position_ + Direction(heading_) * length;
  Add(Shape::Capsule(position_, end, halfWidth_));
  position_ = end;
  return *this;
}

RoutePath& RoutePath::Turn(float radius, float degrees) {
  const float side = degrees >= 0.f ? 1.f : -1.f;
  // The circle's centre lies at right angles to the heading, on the side of the turn. From (0, 0)
  // with heading 0, a right turn of 90 degrees at radius 10 has its centre at (0, 10), sweeps from
  // -90 to 0 and ends at (10, 10) with heading 90.
  const Vector2 center = position_ + Direction(heading_ + 90.f * side) * radius;
  const float from = heading_ - 90.f * side;
  const float to = from + degrees;
  // Shape::Arc takes a middle direction and an unsigned span, so left and right turns are both
  // reduced to that form.
  Add(Shape::Arc(center, radius, 0.5f * (from + to), std::fabs(degrees), halfWidth_));
  position_ = center + Direction(to) * radius;
  heading_ += degrees;
  return *this;
}

RoutePath& RoutePath::Pivot(float degrees) {
  heading_ += degrees;
  return *this;
}

Shape RoutePath::WithHead(float headLength, float headHalfWidth) const {
  // Built slightly small and grown back so the head's corners come out rounded.
  constexpr float kRounding = 1.5f;
  const Vector2 forward = Direction(heading_);
  const Vector2 side = Vector2::Perpendicular(forward);
  const Vector2 base = position_ + forward * kRounding;
  const float halfWidth = headHalfWidth - 2.4f * kRounding;
  const Shape head =
      Shape::Polygon({base + side * halfWidth, position_ + forward * (headLength - 2.4f * kRounding),
                      base - side * halfWidth})
          .Inflated(kRounding);
  return shaft_ ? (*shaft_ | head) : head;
}

}  // namespace gw::icons
