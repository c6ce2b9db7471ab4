// A 2D shape described by its signed distance (negative inside), the building block the icon painter
// fills. Primitives (circles, rounded boxes, capsules, polygons, arcs) combine by union, subtraction
// and intersection, grow or shrink, turn into outline bands and move by rigid transforms with uniform
// scale, so the result stays a distance bound that never overestimates: the rasteriser relies on that
// to skip whole tiles that lie far inside or outside. Coordinates are the icon design space, 100 x 100
// units with y pointing down; angles are degrees, positive turning clockwise on screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace gw::icons {

// Axis-aligned box in design units; an empty extent contains nothing.
struct Extent {
  Vector2 min{1.f, 1.f};
  Vector2 max{0.f, 0.f};

  bool empty() const { return max.x < min.x || max.y < min.y; }
  Vector2 center() const { return (min + max) * 0.5f; }
  Vector2 size() const { return max - min; }
  Extent Grown(float amount) const;
  Extent Merged(const Extent& other) const;
  Extent Intersected(const Extent& other) const;
  static Extent Around(Vector2 point) { return {point, point}; }
};

class Shape {
 public:
  static Shape Circle(Vector2 center, float radius);
  // Box given by centre and half size, corners rounded by `cornerRadius`.
  static Shape Box(Vector2 center, Vector2 halfSize, float cornerRadius = 0.f);
  // Line from a to b, `radius` thick on each side, with round ends.
  static Shape Capsule(Vector2 a, Vector2 b, float radius);
  // Closed polygon; the winding does not matter, self-intersections follow the even-odd rule.
  static Shape Polygon(std::span<const Vector2> points);
  static Shape Polygon(std::initializer_list<Vector2> points) {
    return Polygon({points.begin(), points.size()});
  }
  static Shape Ring(Vector2 center, float radius, float halfWidth);
  // Circular band `halfWidth` thick on each side of `radius`, centred on `directionDeg` and spanning
  // `spanDeg` degrees, with round ends. A span of 360 or more gives a ring.
  static Shape Arc(Vector2 center, float radius, float directionDeg, float spanDeg, float halfWidth);

  Shape operator|(const Shape& other) const;  // union
  Shape operator-(const Shape& other) const;  // this without other
  Shape operator&(const Shape& other) const;  // intersection
  // Grows by `amount` (shrinks when negative); growing rounds the corners.
  Shape Inflated(float amount) const;
  // The band of width 2 * halfWidth centred on the boundary.
  Shape Shell(float halfWidth) const;
  Shape Translated(Vector2 offset) const;
  Shape Rotated(float degrees, Vector2 pivot) const;
  Shape Scaled(float factor, Vector2 pivot) const;
  // Mirror image across the vertical line x = axisX.
  Shape MirroredX(float axisX) const;

  float Distance(Vector2 point) const;
  // Conservative box around the inside of the shape.
  const Extent& bounds() const { return bounds_; }

 private:
  enum class Op : uint8_t {
    Circle,
    Box,
    Capsule,
    Polygon,
    Arc,
    Union,
    Subtract,
    Intersect,
    Inflate,
    Shell,
    PushTransform,
    PopTransform,
  };
  struct Node {
    Op op;
    uint32_t first = 0;  // polygon points
    uint32_t count = 0;
    float v[8] = {};
  };
  // Maps a point into the untransformed shape's space: local = M * point + offset.
  struct Affine {
    float xx = 1.f, xy = 0.f, yx = 0.f, yy = 1.f;
    Vector2 offset;
  };

  static Shape Leaf(Node node, Extent bounds);
  Shape Combined(const Shape& other, Op op, Extent bounds) const;
  Shape Unary(Node node, Extent bounds) const;
  // `distanceScale` turns local distances back into outer ones.
  Shape Transformed(const Affine& toLocal, float distanceScale, Extent bounds) const;

  std::vector<Node> nodes_;  // postfix order
  std::vector<Vector2> points_;
  Extent bounds_;
  int stackDepth_ = 1;
  int transformDepth_ = 0;
  bool wrapped_ = false;  // the whole shape is one transform group, so another transform folds into it
};

}  // namespace gw::icons
