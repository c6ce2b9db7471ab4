/*
 * Checks the geometry of Rect and Bounds, above all what happens exactly on an edge, where the two
 * types differ. A Rect includes its minimum edges but not its maximum ones, and rectangles that
 * only touch do not overlap. A Bounds includes its faces, and boxes that only touch do intersect.
 * The remaining tests cover resizing, growing, closest points and rays, with numbers that can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"

namespace gw {
namespace {

struct PointCase {
  Vector2 point;
  bool inside;
};

TEST(RectContains, IncludesMinimumEdgesAndExcludesMaximumOnes) {
  const Rect rect{0.f, 0.f, 10.f, 10.f};
  const PointCase cases[] = {
      {{0.f, 0.f}, true},   {{5.f, 5.f}, true},    {{9.999f, 9.999f}, true}, {{10.f, 5.f}, false},
      {{5.f, 10.f}, false}, {{10.f, 10.f}, false}, {{-0.001f, 5.f}, false},  {{5.f, -0.001f}, false},
  };
  for (const PointCase& c : cases) EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
  // A negative width runs back from x 10 to 0. The minimum and maximum must be sorted before they
  // are compared, or no point could be inside.
  const Rect flipped{10.f, 0.f, -10.f, 10.f};
  EXPECT_TRUE(flipped.Contains({5.f, 5.f}));
  EXPECT_EQ(flipped.xMin(), 0.f);
  EXPECT_EQ(flipped.xMax(), 10.f);
}

TEST(RectOverlaps, TouchingEdgesDoNotOverlap) {
  const Rect rect{0.f, 0.f, 10.f, 10.f};
  EXPECT_TRUE(rect.Overlaps({5.f, 5.f, 10.f, 10.f}));
  EXPECT_TRUE(rect.Overlaps({2.f, 2.f, 1.f, 1.f}));
  // This one starts at x 10, where the first ends; the next one ends at y 0, where the first
  // starts.
  EXPECT_FALSE(rect.Overlaps({10.f, 0.f, 5.f, 5.f}));
  EXPECT_FALSE(rect.Overlaps({0.f, -5.f, 5.f, 5.f}));
  EXPECT_FALSE(rect.Overlaps({20.f, 20.f, 1.f, 1.f}));
}

TEST(RectShape, MinMaxCenterAndEdgeSetters) {
  const Rect rect = Rect::MinMaxRect(1.f, 2.f, 5.f, 10.f);
  EXPECT_EQ(rect, (Rect{1.f, 2.f, 4.f, 8.f}));
  EXPECT_EQ(rect.center(), (Vector2{3.f, 6.f}));
  EXPECT_EQ(rect.size(), (Vector2{4.f, 8.f}));
  Rect moved = rect;
  // Moving the left edge keeps the right one at 5, so the width grows from 4 to 5.
  moved.SetXMin(0.f);
  EXPECT_EQ(moved, (Rect{0.f, 2.f, 5.f, 8.f}));
  // Setting the centre keeps the size: the corner becomes 0 - 5 / 2 = -2.5 and 0 - 8 / 2 = -4.
  moved.SetCenter({0.f, 0.f});
  EXPECT_EQ(moved, (Rect{-2.5f, -4.f, 5.f, 8.f}));
}

TEST(BoundsContains, IncludesTheFaces) {
  // The constructor takes the centre and the full size, while extents holds half of it.
  const Bounds box{Vector3::zero(), {2.f, 4.f, 6.f}};
  EXPECT_EQ(box.extents, (Vector3{1.f, 2.f, 3.f}));
  EXPECT_TRUE(box.Contains({1.f, 2.f, 3.f}));
  EXPECT_TRUE(box.Contains({-1.f, -2.f, -3.f}));
  EXPECT_TRUE(box.Contains({0.f, 0.f, 0.f}));
  EXPECT_FALSE(box.Contains({1.001f, 0.f, 0.f}));
  EXPECT_FALSE(box.Contains({0.f, 0.f, -3.001f}));
}

TEST(BoundsIntersects, TouchingFacesIntersect) {
  const Bounds box{Vector3::zero(), Vector3::one() * 2.f};
  // The box spans -1 to 1 and the other spans 1 to 3 on x, so they share a face. Moved to 2.01,
  // the other starts at 1.01 and misses.
  EXPECT_TRUE(box.Intersects({{2.f, 0.f, 0.f}, Vector3::one() * 2.f}));
  EXPECT_TRUE(box.Intersects({{0.5f, 0.5f, 0.5f}, Vector3::one()}));
  EXPECT_FALSE(box.Intersects({{2.01f, 0.f, 0.f}, Vector3::one() * 2.f}));
  EXPECT_FALSE(box.Intersects({{0.f, 0.f, -5.f}, Vector3::one()}));
}

TEST(BoundsGrow, EncapsulateAndExpand) {
  // An empty box is still a point at its centre, so the origin stays inside as the box grows.
  Bounds box{Vector3::zero(), Vector3::zero()};
  box.Encapsulate(Vector3{2.f, -1.f, 0.f});
  EXPECT_EQ(box.min(), (Vector3{0.f, -1.f, 0.f}));
  EXPECT_EQ(box.max(), (Vector3{2.f, 0.f, 0.f}));
  // The added box spans (-1, -1, 4) to (1, 1, 6); the result takes the smaller minimum and the
  // larger maximum on each axis.
  box.Encapsulate(Bounds{{0.f, 0.f, 5.f}, {2.f, 2.f, 2.f}});
  EXPECT_EQ(box.min(), (Vector3{-1.f, -1.f, 0.f}));
  EXPECT_EQ(box.max(), (Vector3{2.f, 1.f, 6.f}));
  // The amount is added to the full size, not to each side: (3, 2, 6) becomes (5, 4, 8).
  box.Expand(2.f);
  EXPECT_EQ(box.size(), (Vector3{5.f, 4.f, 8.f}));
  box.SetMinMax({0.f, 0.f, 0.f}, {4.f, 2.f, 2.f});
  EXPECT_EQ(box.center, (Vector3{2.f, 1.f, 1.f}));
  EXPECT_EQ(box.extents, (Vector3{2.f, 1.f, 1.f}));
}

TEST(BoundsQueries, ClosestPointAndRays) {
  const Bounds box{Vector3::zero(), Vector3::one() * 2.f};
  // Each coordinate is clamped to the range -1 to 1, so a point inside comes back unchanged.
  EXPECT_EQ(box.ClosestPoint({5.f, 0.5f, -3.f}), (Vector3{1.f, 0.5f, -1.f}));
  EXPECT_EQ(box.ClosestPoint({0.2f, 0.3f, 0.4f}), (Vector3{0.2f, 0.3f, 0.4f}));
  // The gaps to the box are 3, 0 and 4, and 9 + 16 = 25.
  EXPECT_FLOAT_EQ(box.SqrDistance({4.f, 0.f, 5.f}), 25.f);

  float distance = -1.f;
  // The direction has length 3, yet the distance is 4, from x -5 to the face at -1: it is measured
  // in world units, not in multiples of the direction.
  EXPECT_TRUE(box.IntersectRay({-5.f, 0.f, 0.f}, Vector3::right() * 3.f, distance));
  EXPECT_FLOAT_EQ(distance, 4.f);
  // A ray that starts inside hits at distance 0.
  EXPECT_TRUE(box.IntersectRay({0.f, 0.f, 0.f}, Vector3::up(), distance));
  EXPECT_FLOAT_EQ(distance, 0.f);
  // The ray enters at (-1, -1, 0), two units along both x and y, hence 2 times the root of 2.
  EXPECT_TRUE(box.IntersectRay({-3.f, -3.f, 0.f}, {1.f, 1.f, 0.f}, distance));
  EXPECT_NEAR(distance, 2.f * std::sqrt(2.f), 1e-5f);
  // Three misses: pointing away from the box, running parallel above its top face at y 1, and
  // having no direction at all.
  EXPECT_FALSE(box.IntersectRay({-5.f, 0.f, 0.f}, Vector3::left(), distance));
  EXPECT_FALSE(box.IntersectRay({-5.f, 2.f, 0.f}, Vector3::right(), distance));
  EXPECT_FALSE(box.IntersectRay({-5.f, 0.f, 0.f}, Vector3::zero(), distance));
}

}  // namespace
}  // namespace gw
