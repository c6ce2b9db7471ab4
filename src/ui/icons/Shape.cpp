/*
 * Stores a shape as a small postfix program and runs it to find the signed distance at a point,
 * negative inside. Leaves push a distance, set operators merge the top two, and a push and pop
 * pair changes the query point for the nodes between them. The builders leave their operands alone
 * and return a new shape with nodes added. They also keep the bounds and both depths up to date,
 * because the canvas limits its work by the bounds and Distance sizes its arrays by the depth
 * limits.
 */
#include "ui/icons/Shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace gw::icons {
namespace {

// These size the fixed arrays in Distance, which does no checks of its own; Combined and
// Transformed throw when a shape would exceed them.
constexpr int kMaxStackDepth = 48;
constexpr int kMaxTransformDepth = 8;

float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// v holds centre x and y, half width, half height and corner radius. The box is measured shrunk by
// the radius, which is then taken off the distance to round the corners. For half sizes 30 and 23
// with radius 8, a point 33 right of the centre has qx = 11 and qy = -15, giving 11 - 8 = 3.
float BoxDistance(Vector2 p, const float* v) {
  const float r = v[4];
  const float qx = std::fabs(p.x - v[0]) - v[2] + r;
  const float qy = std::fabs(p.y - v[1]) - v[3] + r;
  return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

float CapsuleDistance(Vector2 p, const float* v) {
  const float pax = p.x - v[0];
  const float pay = p.y - v[1];
  const float bax = v[2] - v[0];
  const float bay = v[3] - v[1];
  const float lengthSqr = bax * bax + bay * bay;
  // The clamp holds the nearest point between the two ends. Ends that coincide would divide by
  // zero, so that case is measured as a circle around the first one.
  const float h = lengthSqr > 0.f ? Mathf::Clamp01((pax * bax + pay * bay) / lengthSqr) : 0.f;
  return Length(pax - bax * h, pay - bay * h) - v[4];
}

// Exact distance with even-odd sign, one pass over the edges.
float PolygonDistance(Vector2 p, const Vector2* points, uint32_t count) {
  float bestSqr = (p - points[0]).sqrMagnitude();
  float sign = 1.f;
  // j trails i by one, so the first pass handles the edge that closes the outline from the last
  // point to the first.
  for (uint32_t i = 0, j = count - 1; i < count; j = i++) {
    const Vector2 e = points[j] - points[i];
    const Vector2 w = p - points[i];
    const float t = Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
    bestSqr = std::min(bestSqr, (w - e * t).sqrMagnitude());
    // Each edge that crosses the point's row on one chosen side flips the sign. One end of the
    // edge counts as on the row and the other does not, so an outline passing through the row at a
    // shared corner counts as one crossing, and horizontal edges never count.
    const bool above = p.y >= points[i].y;
    const bool below = p.y < points[j].y;
    const bool left = e.x * w.y > e.y * w.x;
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(bestSqr);
}

// v: centre x, y, radius, direction x, y, sin and cos of half the span, half width.
float ArcDistance(Vector2 p, const float* v) {
  const float dx = p.x - v[0];
  const float dy = p.y - v[1];
  const float along = dx * v[3] + dy * v[4];
  // The absolute value folds the arc onto one half about its middle direction, so a single end
  // point is enough below.
  const float across = std::fabs(dx * -v[4] + dy * v[3]);
  const float radius = v[2];
  const float s = v[5];
  const float c = v[6];
  // Past the angular end the nearest point is the arc's tip; within the span it lies on the
  // circle. For a half circle s is 1 and c is 0, so the points behind the centre are the ones
  // measured to a tip.
  const float d = c * across > s * along ? Length(across - s * radius, along - c * radius)
                                         : std::fabs(Length(across, along) - radius);
  return d - v[7];
}

Vector2 Rotate(Vector2 p, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Maps the four corners and boxes them again, which encloses the mapped shape but may be loose: a
// 10 x 10 box turned by 45 degrees becomes about 14.1 x 14.1, and a further rotation starts from
// that larger box.
template <class Forward>
Extent MapExtent(const Extent& box, Forward forward) {
  if (box.empty()) return box;
  Extent result = Extent::Around(forward(box.min));
  result = result.Merged(Extent::Around(forward(Vector2{box.max.x, box.min.y})));
  result = result.Merged(Extent::Around(forward(Vector2{box.min.x, box.max.y})));
  return result.Merged(Extent::Around(forward(box.max)));
}

}  // namespace

Extent Extent::Grown(float amount) const {
  // An empty extent has to stay empty, or growing it would invent an area around nothing.
  if (empty()) return *this;
  return {min - Vector2{amount, amount}, max + Vector2{amount, amount}};
}

Extent Extent::Merged(const Extent& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {Vector2::Min(min, other.min), Vector2::Max(max, other.max)};
}

Extent Extent::Intersected(const Extent& other) const {
  return {Vector2::Max(min, other.min), Vector2::Min(max, other.max)};
}

Shape Shape::Leaf(Node node, Extent bounds) {
  Shape shape;
  shape.nodes_.push_back(node);
  shape.bounds_ = bounds;
  return shape;
}

Shape Shape::Circle(Vector2 center, float radius) {
  Node node{Op::Circle};
  node.v[0] = center.x;
  node.v[1] = center.y;
  node.v[2] = radius;
  return Leaf(node, Extent::Around(center).Grown(radius));
}

Shape Shape::Box(Vector2 center, Vector2 halfSize, float cornerRadius) {
  Node node{Op::Box};
  node.v[0] = center.x;
  node.v[1] = center.y;
  node.v[2] = halfSize.x;
  node.v[3] = halfSize.y;
  // The radius is capped at the smaller half side, so a thin bar ends in full half circles at
  // most.
  node.v[4] = std::min({cornerRadius, halfSize.x, halfSize.y});
  return Leaf(node, {center - halfSize, center + halfSize});
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float radius) {
  Node node{Op::Capsule};
  node.v[0] = a.x;
  node.v[1] = a.y;
  node.v[2] = b.x;
  node.v[3] = b.y;
  node.v[4] = radius;
  return Leaf(node, Extent::Around(a).Merged(Extent::Around(b)).Grown(radius));
}

Shape Shape::Polygon(std::span<const Vector2> points) {
  if (points.size() < 3) throw std::invalid_argument("a polygon needs at least three points");
  Node node{Op::Polygon};
  node.count = static_cast<uint32_t>(points.size());
  Shape shape = Leaf(node, {});
  shape.points_.assign(points.begin(), points.end());
  for (Vector2 p : points) shape.bounds_ = shape.bounds_.Merged(Extent::Around(p));
  return shape;
}

Shape Shape::Ring(Vector2 center, float radius, float halfWidth) {
  return Circle(center, radius).Shell(halfWidth);
}

Shape Shape::Arc(Vector2 center, float radius, float directionDeg, float spanDeg, float halfWidth) {
  // A full turn has no ends, so it becomes a ring, without the end-point test.
  if (spanDeg >= 360.f) return Ring(center, radius, halfWidth);
  const float rad = directionDeg * Mathf::Deg2Rad;
  const float half = 0.5f * spanDeg * Mathf::Deg2Rad;
  Node node{Op::Arc};
  const float values[] = {center.x,      center.y,       radius,         std::cos(rad),
                          std::sin(rad), std::sin(half), std::cos(half), halfWidth};
  std::copy(std::begin(values), std::end(values), node.v);

  const float from = directionDeg - 0.5f * spanDeg;
  const float to = directionDeg + 0.5f * spanDeg;
  auto pointAt = [&](float deg) { return center + Rotate({radius, 0.f}, deg); };
  Extent bounds = Extent::Around(pointAt(from)).Merged(Extent::Around(pointAt(to)));
  // An arc reaches its extremes at its ends or where it crosses a multiple of 90 degrees. A span
  // from -180 to 0 adds -180, -90 and 0, while one from -162.5 to -107.5 crosses none and is
  // bounded by its ends.
  for (float quarter = std::ceil(from / 90.f) * 90.f; quarter <= to; quarter += 90.f) {
    bounds = bounds.Merged(Extent::Around(pointAt(quarter)));
  }
  return Leaf(node, bounds.Grown(halfWidth));
}

Shape Shape::Combined(const Shape& other, Op op, Extent bounds) const {
  Shape result = *this;
  const auto base = static_cast<uint32_t>(result.points_.size());
  result.points_.insert(result.points_.end(), other.points_.begin(), other.points_.end());
  for (Node node : other.nodes_) {
    // Polygon nodes index into the joined point array, so the right operand's nodes move past the
    // left operand's points. Other kinds of node never read this index.
    node.first += base;
    result.nodes_.push_back(node);
  }
  result.nodes_.push_back(Node{op});
  result.bounds_ = bounds;
  // The result no longer is one transform pair around everything, so Transformed must not fold
  // into its first and last nodes.
  result.wrapped_ = false;
  // The left result holds one slot while the right operand runs. Chaining leaves as a | b | c | d
  // therefore needs no more depth than a | b, while nesting on the right adds one per level.
  result.stackDepth_ = std::max(stackDepth_, other.stackDepth_ + 1);
  result.transformDepth_ = std::max(transformDepth_, other.transformDepth_);
  if (result.stackDepth_ > kMaxStackDepth) throw std::length_error("shape is nested too deeply");
  return result;
}

Shape Shape::operator|(const Shape& other) const {
  return Combined(other, Op::Union, bounds_.Merged(other.bounds_));
}

// Cutting cannot extend the shape, so the left operand's bounds still enclose the result.
Shape Shape::operator-(const Shape& other) const {
  return Combined(other, Op::Subtract, bounds_);
}

Shape Shape::operator&(const Shape& other) const {
  return Combined(other, Op::Intersect, bounds_.Intersected(other.bounds_));
}

Shape Shape::Unary(Node node, Extent bounds) const {
  Shape result = *this;
  result.nodes_.push_back(node);
  result.bounds_ = bounds;
  result.wrapped_ = false;
  return result;
}

Shape Shape::Inflated(float amount) const {
  Node node{Op::Inflate};
  node.v[0] = amount;
  // A negative amount shrinks the shape but keeps the old bounds, which still enclose it.
  return Unary(node, bounds_.Grown(std::max(amount, 0.f)));
}

Shape Shape::Shell(float halfWidth) const {
  Node node{Op::Shell};
  node.v[0] = halfWidth;
  return Unary(node, bounds_.Grown(halfWidth));
}

// The affine maps a query point back into the shape's own space, the reverse of how the shape
// moves, and distanceScale turns the local distance back into outer units. A shape that already is
// one transform pair gets the new map folded in, so a rotation, scale and translation in a row
// cost one pair and one level of depth.
Shape Shape::Transformed(const Affine& toLocal, float distanceScale, Extent bounds) const {
  if (wrapped_) {
    // inner(outer(p)) = inner.M * (outer.M * p + outer.offset) + inner.offset
    Shape result = *this;
    float* inner = result.nodes_.front().v;
    // The old matrix is copied first because its entries are overwritten while the products and
    // offsets still need them.
    const float m[4] = {inner[0], inner[1], inner[2], inner[3]};
    inner[0] = m[0] * toLocal.xx + m[1] * toLocal.yx;
    inner[1] = m[0] * toLocal.xy + m[1] * toLocal.yy;
    inner[2] = m[2] * toLocal.xx + m[3] * toLocal.yx;
    inner[3] = m[2] * toLocal.xy + m[3] * toLocal.yy;
    inner[4] += m[0] * toLocal.offset.x + m[1] * toLocal.offset.y;
    inner[5] += m[2] * toLocal.offset.x + m[3] * toLocal.offset.y;
    result.nodes_.back().v[0] *= distanceScale;
    result.bounds_ = bounds;
    return result;
  }
  Shape result;
  Node push{Op::PushTransform};
  const float values[] = {toLocal.xx, toLocal.xy, toLocal.yx, toLocal.yy, toLocal.offset.x, toLocal.offset.y};
  std::copy(std::begin(values), std::end(values), push.v);
  Node pop{Op::PopTransform};
  pop.v[0] = distanceScale;
  result.nodes_.reserve(nodes_.size() + 2);
  result.nodes_.push_back(push);
  result.nodes_.insert(result.nodes_.end(), nodes_.begin(), nodes_.end());
  result.nodes_.push_back(pop);
  result.points_ = points_;
  result.bounds_ = bounds;
  result.stackDepth_ = stackDepth_;
  // Only nesting adds depth; Combined takes the larger of its operands' depths, since one pair is
  // popped before the next is pushed.
  result.transformDepth_ = transformDepth_ + 1;
  result.wrapped_ = true;
  if (result.transformDepth_ > kMaxTransformDepth) throw std::length_error("shape is transformed too deeply");
  return result;
}

Shape Shape::Translated(Vector2 offset) const {
  // The query point moves against the offset: for a shape shifted 3 down, (50, 53) is looked up at
  // (50, 50).
  const Affine toLocal{1.f, 0.f, 0.f, 1.f, -offset};
  return Transformed(toLocal, 1.f, MapExtent(bounds_, [&](Vector2 p) { return p + offset; }));
}

Shape Shape::Rotated(float degrees, Vector2 pivot) const {
  const float rad = degrees * Mathf::Deg2Rad;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  // local = pivot + R(-degrees) * (p - pivot)
  const Vector2 offset = pivot - Vector2{c * pivot.x + s * pivot.y, -s * pivot.x + c * pivot.y};
  const Affine toLocal{c, s, -s, c, offset};
  return Transformed(toLocal, 1.f,
                     MapExtent(bounds_, [&](Vector2 p) { return pivot + Rotate(p - pivot, degrees); }));
}

Shape Shape::Scaled(float factor, Vector2 pivot) const {
  // Written as a negated comparison so that NaN is rejected along with zero and negative factors.
  if (!(factor > 0.f)) throw std::invalid_argument("shape scale must be positive");
  const float inverse = 1.f / factor;
  const Affine toLocal{inverse, 0.f, 0.f, inverse, pivot - pivot * inverse};
  // For a circle of radius 3 at the pivot, scaled by 2, a point 10 away is looked up at 5. The
  // local distance of 2 doubles to 4, which matches a circle of radius 6.
  return Transformed(toLocal, factor,
                     MapExtent(bounds_, [&](Vector2 p) { return pivot + (p - pivot) * factor; }));
}

Shape Shape::MirroredX(float axisX) const {
  // A reflection is its own inverse, so the lookup and the bounds use the same formula; with the
  // axis at 50, x = 30 maps to 70.
  const Affine toLocal{-1.f, 0.f, 0.f, 1.f, {2.f * axisX, 0.f}};
  return Transformed(toLocal, 1.f, MapExtent(bounds_, [&](Vector2 p) {
                       return Vector2{2.f * axisX - p.x, p.y};
                     }));
}

float Shape::Distance(Vector2 point) const {
  float values[kMaxStackDepth];
  Vector2 savedPoints[kMaxTransformDepth];
  int top = 0;
  int saved = 0;
  Vector2 p = point;
  for (const Node& node : nodes_) {
    const float* v = node.v;
    switch (node.op) {
      case Op::Circle:
        values[top++] = Length(p.x - v[0], p.y - v[1]) - v[2];
        break;
      case Op::Box:
        values[top++] = BoxDistance(p, v);
        break;
      case Op::Capsule:
        values[top++] = CapsuleDistance(p, v);
        break;
      case Op::Polygon:
        values[top++] = PolygonDistance(p, &points_[node.first], node.count);
        break;
      case Op::Arc:
        values[top++] = ArcDistance(p, v);
        break;
      case Op::Union:
        --top;
        values[top - 1] = std::min(values[top - 1], values[top]);
        break;
      case Op::Subtract:
        --top;
        // Negating turns the cut shape inside out. A point 5 inside the first shape and 2 inside
        // the second gets max(-5, 2) = 2, so it lies outside.
        values[top - 1] = std::max(values[top - 1], -values[top]);
        break;
      case Op::Intersect:
        --top;
        values[top - 1] = std::max(values[top - 1], values[top]);
        break;
      case Op::Inflate:
        values[top - 1] -= v[0];
        break;
      case Op::Shell:
        values[top - 1] = std::fabs(values[top - 1]) - v[0];
        break;
      case Op::PushTransform:
        // The saved point is restored at the matching pop, so nodes after the pair see the
        // coordinates from before it.
        savedPoints[saved++] = p;
        p = {v[0] * p.x + v[1] * p.y + v[4], v[2] * p.x + v[3] * p.y + v[5]};
        break;
      case Op::PopTransform:
        p = savedPoints[--saved];
        values[top - 1] *= v[0];
        break;
    }
  }
  // A shape without nodes is infinitely far from every point, so it covers nothing.
  return top > 0 ? values[0] : Mathf::Infinity;
}

}  // namespace gw::icons
