/*
 * Checks the signed distances that shapes report, negative inside and positive outside, since
 * other drawing code relies on them. A table of hand-worked points covers the primitives, the set
 * operators and the transforms. Two tests pin which input is refused and with which exception. The
 * last one samples random points on composite shapes, to check properties that must hold
 * everywhere and not just at chosen spots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ui/icons/Shape.h"

namespace gw::icons {
namespace {

// One row of the table: the label names the row when it fails, and expected carries a sign, so -3
// means 3 units inside the edge.
struct DistanceCase {
  std::string label;
  Shape shape;
  Vector2 point;
  float expected;
};

TEST(ShapeTest, DistancesMatchTheGeometry) {
  // The second argument holds half extents, so this box spans x 40 to 60 and y 45 to 55. From its
  // corner (60, 55) to (63, 59) is a 3-4-5 triangle, hence 5 in the corner row.
  const Shape unitBox = Shape::Box({50.f, 50.f}, {10.f, 5.f});
  // Operators combine two distances: union takes the smaller, intersection the larger, and
  // subtraction the larger of the first and the negated second. In the subtract row (0, 1) is -9
  // from the big circle and -3 from the small one, so the result is max(-9, 3) = 3.
  const DistanceCase cases[] = {
      {"circle centre", Shape::Circle({10.f, 10.f}, 5.f), {10.f, 10.f}, -5.f},
      {"circle outside", Shape::Circle({10.f, 10.f}, 5.f), {10.f, 20.f}, 5.f},
      {"box side", unitBox, {50.f, 58.f}, 3.f},
      {"box corner", unitBox, {63.f, 59.f}, 5.f},
      {"box inside", unitBox, {50.f, 52.f}, -3.f},
      {"rounded corner", Shape::Box({0.f, 0.f}, {10.f, 10.f}, 4.f), {10.f, 10.f}, std::sqrt(32.f) - 4.f},
      {"capsule side", Shape::Capsule({0.f, 0.f}, {20.f, 0.f}, 2.f), {10.f, 5.f}, 3.f},
      {"capsule end", Shape::Capsule({0.f, 0.f}, {20.f, 0.f}, 2.f), {24.f, 0.f}, 2.f},
      {"dot capsule", Shape::Capsule({5.f, 5.f}, {5.f, 5.f}, 1.f), {5.f, 8.f}, 2.f},
      {"triangle inside", Shape::Polygon({{0.f, 0.f}, {20.f, 0.f}, {0.f, 20.f}}), {2.f, 2.f}, -2.f},
      {"triangle outside", Shape::Polygon({{0.f, 0.f}, {20.f, 0.f}, {0.f, 20.f}}), {-3.f, 5.f}, 3.f},
      {"ring hole", Shape::Ring({0.f, 0.f}, 10.f, 2.f), {0.f, 0.f}, 8.f},
      {"ring band", Shape::Ring({0.f, 0.f}, 10.f, 2.f), {0.f, 11.f}, -1.f},
      // Lower half circle of radius 10 (direction 90 is down on screen).
      {"arc middle", Shape::Arc({0.f, 0.f}, 10.f, 90.f, 180.f, 1.f), {0.f, 10.f}, -1.f},
      {"arc past its end", Shape::Arc({0.f, 0.f}, 10.f, 90.f, 180.f, 1.f), {10.f, -4.f}, 3.f},
      {"arc across the gap",
       Shape::Arc({0.f, 0.f}, 10.f, 90.f, 180.f, 1.f),
       {0.f, -10.f},
       std::sqrt(200.f) - 1.f},
      {"union", Shape::Circle({0.f, 0.f}, 2.f) | Shape::Circle({10.f, 0.f}, 2.f), {7.f, 0.f}, 1.f},
      {"subtract", Shape::Circle({0.f, 0.f}, 10.f) - Shape::Circle({0.f, 0.f}, 4.f), {0.f, 1.f}, 3.f},
      {"intersect",
       Shape::Circle({0.f, 0.f}, 10.f) & Shape::Box({10.f, 0.f}, {10.f, 10.f}),
       {-2.f, 0.f},
       2.f},
      {"inflated", Shape::Circle({0.f, 0.f}, 3.f).Inflated(2.f), {6.f, 0.f}, 1.f},
      {"shell", Shape::Circle({0.f, 0.f}, 10.f).Shell(1.f), {0.f, 0.f}, 9.f},
      {"translated", Shape::Circle({0.f, 0.f}, 1.f).Translated({30.f, 40.f}), {30.f, 44.f}, 3.f},
      {"rotated box", unitBox.Rotated(90.f, {50.f, 50.f}), {50.f, 58.f}, -2.f},
      {"scaled", Shape::Circle({10.f, 10.f}, 2.f).Scaled(3.f, {0.f, 0.f}), {30.f, 40.f}, 4.f},
      {"mirrored", Shape::Circle({10.f, 0.f}, 1.f).MirroredX(50.f), {90.f, 0.f}, -1.f},
      // (15, 0) turns to (0, 15), then doubles to (0, 30) with radius 2.
      {"chained transforms",
       Shape::Circle({10.f, 0.f}, 1.f)
           .Translated({5.f, 0.f})
           .Rotated(90.f, {0.f, 0.f})
           .Scaled(2.f, {0.f, 0.f}),
       {0.f, 35.f},
       3.f},
  };
  for (const DistanceCase& c : cases) {
    EXPECT_NEAR(c.shape.Distance(c.point), c.expected, 1e-4f) << c.label;
  }
}

TEST(ShapeTest, RejectsDegenerateInput) {
  // Two points enclose no area, so a polygon needs at least three.
  EXPECT_THROW(Shape::Polygon({{0.f, 0.f}, {1.f, 1.f}}), std::invalid_argument);
  // A factor of 0 collapses the shape to a point, a transform that has no inverse.
  EXPECT_THROW((void)Shape::Circle({0.f, 0.f}, 1.f).Scaled(0.f, {0.f, 0.f}), std::invalid_argument);
}

TEST(ShapeTest, DeepNestingIsRefused) {
  const auto nest = [] {
    Shape chain = Shape::Circle({0.f, 0.f}, 1.f);
    // The previous chain becomes an operand of the new union, so the nesting deepens by one on
    // each pass.
    for (int i = 0; i < 100; ++i) chain = Shape::Circle({0.f, 0.f}, 1.f) | chain;
  };
  // No distance is ever asked for, so the refusal has to come while the shape is being built.
  EXPECT_THROW(nest(), std::length_error);
}

// The rasteriser skips tiles by trusting two things of every shape: the inside lies within bounds(),
// and the distance changes no faster than the point moves.
TEST(ShapeTest, BoundsHoldTheInsideAndDistancesNeverJump) {
  // Chosen for awkward geometry: an arc starting at a negative angle, a polygon with a reflex
  // corner at (50, 50), and transforms under set operators.
  const Shape shapes[] = {
      Shape::Arc({50.f, 50.f}, 20.f, -30.f, 250.f, 4.f),
      (Shape::Box({40.f, 40.f}, {20.f, 10.f}, 3.f) | Shape::Capsule({20.f, 80.f}, {80.f, 20.f}, 5.f)) -
          Shape::Circle({50.f, 50.f}, 8.f),
      Shape::Polygon({{10.f, 10.f}, {90.f, 30.f}, {50.f, 50.f}, {70.f, 90.f}})
          .Inflated(3.f)
          .Rotated(33.f, {50.f, 50.f}),
      Shape::Ring({30.f, 60.f}, 15.f, 3.f).Scaled(1.5f, {50.f, 50.f}).MirroredX(40.f) &
          Shape::Box({50.f, 50.f}, {30.f, 40.f}),
  };
  // A fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-20.f, 120.f);
  std::uniform_real_distribution<float> step(-6.f, 6.f);
  for (size_t s = 0; s < std::size(shapes); ++s) {
    const Shape& shape = shapes[s];
    // The small margin absorbs float rounding for points right at the border.
    const Extent box = shape.bounds().Grown(1e-3f);
    for (int i = 0; i < 4000; ++i) {
      const Vector2 p{coordinate(random), coordinate(random)};
      const Vector2 q = p + Vector2{step(random), step(random)};
      const float dp = shape.Distance(p);
      if (dp < 0.f) {
        // Checked one way only: a box larger than the shape passes, a box that cuts off part of
        // the inside does not.
        ASSERT_TRUE(p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y)
            << "shape " << s << " at " << p;
      }
      // If p is 5 units from the edge and q is 3 away from p, q must still be at least 2 from it.
      ASSERT_LE(std::fabs(dp - shape.Distance(q)), Vector2::Distance(p, q) + 1e-3f)
          << "shape " << s << " at " << p;
    }
  }
}

}  // namespace
}  // namespace gw::icons
