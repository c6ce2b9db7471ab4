// Road-sign arrows for the route a convoy takes, one per path direction (same order and names as
// the direction values): thick white routes with a dark outline; roundabout routes run over a thin grey ring.
#include <algorithm>
#include <array>
#include <optional>

#include "ui/icons/IconRecipes.h"
#include "ui/icons/IconStyle.h"
#include "ui/icons/RoutePath.h"

namespace gw::icons {
namespace {

using namespace style;

constexpr float kHalfWidth = 7.5f;
constexpr float kHeadLength = 24.f;
constexpr float kHeadHalfWidth = 19.f;
constexpr float kArrowOutline = 8.f;  // thick enough to read on a white roof
constexpr Vector2 kRingCenter{50.f, 46.f};
constexpr float kRingHalfWidth = 3.f;
constexpr Color kRingGrey = Rgb(0xA3B1C6);
constexpr float kRingRadius = 26.f;

RoutePath Up(Vector2 start) {
  return RoutePath(start, -90.f, kHalfWidth);
}

Shape Finish(const RoutePath& path) {
  return path.WithHead(kHeadLength, kHeadHalfWidth);
}

// A route with the roundabout it goes round, painted as a thin grey ring under the route.
struct Route {
  Shape path;
  std::optional<Shape> ring;
};

Route Plain(const RoutePath& path) {
  return {Finish(path), std::nullopt};
}

Route WithRing(const RoutePath& path) {
  return {Finish(path), Shape::Ring(kRingCenter, kRingRadius, kRingHalfWidth)};
}

// Each route is drawn for one side; the other side's route is its mirror image.
Route Forward() {
  return Plain(Up({50.f, 92.f}).Line(52.f));
}

Route Left() {
  return Plain(Up({62.f, 92.f}).Line(32.f).Turn(16.f, -90.f).Line(10.f));
}

Route LeftBack() {
  return Plain(Up({69.f, 90.f}).Line(42.f).Turn(19.f, -180.f).Line(4.f));
}

Route LeftThenRight() {
  return Plain(Up({66.f, 92.f}).Line(18.f).Turn(12.f, -90.f).Line(12.f).Turn(12.f, 90.f).Line(8.f));
}

// Comes up to the bottom of the ring and turns left onto it, to follow it clockwise.
RoutePath IntoRing() {
  const Vector2 bottom = kRingCenter + Vector2{0.f, kRingRadius};
  RoutePath path = Up(bottom + Vector2{0.f, 20.f});
  path.Line(20.f).Pivot(-90.f);
  return path;
}

// A quarter round the ring, out to the left.
Route LeftFromCircle() {
  return WithRing(IntoRing().Turn(kRingRadius, 90.f).Pivot(-90.f).Line(4.f));
}

// Three quarters round the ring, over its top, out to the right.
Route RightFromUpCircle() {
  return WithRing(IntoRing().Turn(kRingRadius, 270.f).Pivot(-90.f).Line(4.f));
}

// Up the left side of the ring, over the top and back down the right side.
Route DownCircleFromLeft() {
  const Vector2 west = kRingCenter - Vector2{kRingRadius, 0.f};
  return WithRing(Up(west + Vector2{0.f, 46.f}).Line(46.f).Turn(kRingRadius, 180.f).Line(18.f));
}

Route Mirrored(Route route) {
  route.path = route.path.MirroredX(50.f);
  if (route.ring) route.ring = route.ring->MirroredX(50.f);
  return route;
}

Route BuildRoute(int direction) {
  switch (direction) {
    case 0:
      return Forward();
    case 1:
      return Left();
    case 2:
      return Mirrored(Left());
    case 3:
      return Mirrored(LeftBack());
    case 4:
      return LeftBack();
    case 5:
      return LeftThenRight();
    case 6:
      return Mirrored(LeftThenRight());
    case 7:
      return Mirrored(LeftFromCircle());
    case 8:
      return LeftFromCircle();
    case 9:
      return Mirrored(DownCircleFromLeft());
    case 10:
      return DownCircleFromLeft();
    case 11:
      return RightFromUpCircle();
    default:
      return Mirrored(RightFromUpCircle());
  }
}

// Centres the route (outline and shadow included) and shrinks it if it would not fit.
Route Fitted(const Route& route) {
  constexpr float kRoom = 100.f - 2.f * 3.f;
  const Shape whole = route.ring ? route.path | *route.ring : route.path;
  Extent box = whole.bounds().Grown(kArrowOutline);
  box.max = box.max + kShadowOffset + Vector2{kShadowBlur, kShadowBlur};
  const float scale = std::min(1.f, kRoom / std::max(box.size().x, box.size().y));
  const Vector2 shift = Vector2{50.f, 50.f} - box.center();
  const auto place = [&](const Shape& shape) { return shape.Translated(shift).Scaled(scale, {50.f, 50.f}); };
  return {place(route.path), route.ring ? std::optional<Shape>(place(*route.ring)) : std::nullopt};
}

void PaintArrow(IconCanvas& canvas, int direction) {
  const Route route = Fitted(BuildRoute(direction));
  Shadow(canvas, route.ring ? route.path | *route.ring : route.path, kArrowOutline);
  if (route.ring) canvas.FillOutlined(*route.ring, Paint::Solid(kRingGrey), kInk, 3.f);
  canvas.FillOutlined(route.path, Paint::Vertical(kWhite, kPaleGrey), kInk, kArrowOutline);
}

constexpr std::array kRecipes{
    IconRecipe{"arrow_ToForward", PaintArrow, 0},
    IconRecipe{"arrow_ToLeft", PaintArrow, 1},
    IconRecipe{"arrow_ToRight", PaintArrow, 2},
    IconRecipe{"arrow_ToRightBack", PaintArrow, 3},
    IconRecipe{"arrow_ToLeftBack", PaintArrow, 4},
    IconRecipe{"arrow_ToLeftThenRight", PaintArrow, 5},
    IconRecipe{"arrow_ToRightThenLeft", PaintArrow, 6},
    IconRecipe{"arrow_ToRightFromCircle", PaintArrow, 7},
    IconRecipe{"arrow_ToLeftFromCircle", PaintArrow, 8},
    IconRecipe{"arrow_ToDownCircleFromRight", PaintArrow, 9},
    IconRecipe{"arrow_ToDownCircleFromLeft", PaintArrow, 10},
    IconRecipe{"arrow_ToRightFromUpCircle", PaintArrow, 11},
    IconRecipe{"arrow_ToLeftFromUpCircle", PaintArrow, 12},
};

}  // namespace

std::span<const IconRecipe> ArrowRecipes() {
  return kRecipes;
}

}  // namespace gw::icons
