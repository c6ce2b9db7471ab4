// Currency and progress items: coin, diamond, stars, level badge, key and padlocks.
#include <array>

#include "ui/icons/IconRecipes.h"
#include "ui/icons/IconShapes.h"
#include "ui/icons/IconStyle.h"

namespace gw::icons {
namespace {

using namespace style;

constexpr Color kCyanLight = Rgb(0xC8F7FF);
constexpr Color kCyan = Rgb(0x5ADAF7);
constexpr Color kCyanMid = Rgb(0x33B5EC);
constexpr Color kCyanDeep = Rgb(0x1A7FCC);
constexpr Color kCyanInk = Rgb(0x0B3461);
constexpr Color kSteelLight = Rgb(0xF0F3F7);
constexpr Color kSteel = Rgb(0x98A5B5);
constexpr Color kSteelInk = Rgb(0x2A3142);

void PaintCoin(IconCanvas& canvas, int /*variant*/) {
  const Vector2 c{50.f, 50.f};
  // The outline takes the radius to 44, and the shadow's offset of 3 and blur of 2.5 take the
  // lowest painted point to 99.5, just inside the 100-unit canvas.
  Draw(canvas, Shape::Circle(c, 40.f), {Paint::Vertical(kGoldLight, kGoldDeep), kGoldInk});
  // A recessed face inside the rim: its gradient runs the other way.
  canvas.Fill(Shape::Circle(c, 31.5f), Paint::Solid(kGoldDeep));
  // This smaller disc leaves 2.5 units of the dark disc showing around it, which reads as the edge
  // of the recess.
  canvas.Fill(Shape::Circle(c, 29.f), Paint::Vertical(kGold, kGoldLight));
  const Shape star = Star(c, 19.f, 8.5f, 1.5f);
  // A dark copy 2 units lower stays visible under the star and gives it thickness.
  canvas.Fill(star.Translated({0.f, 2.f}), Paint::Solid(kGoldDeep));
  canvas.Fill(star, Paint::Vertical(Rgb(0xFFF3A8), kGold));
  // The highlight covers radii 33.5 to 37.5, so it stays on the rim between the recess at 31.5 and
  // the edge at 40.
  canvas.Fill(Shape::Arc(c, 35.5f, -135.f, 55.f, 2.f), Paint::Solid(kHighlight));
}

void PaintDiamond(IconCanvas& canvas, int /*variant*/) {
  // The facets below reuse these named corners, so moving one moves the silhouette and the facets
  // meeting there together.
  const Vector2 left{12.f, 38.f}, topLeft{30.f, 17.f}, topRight{70.f, 17.f}, right{88.f, 38.f};
  const Vector2 bottom{50.f, 88.f}, girdleLeft{37.f, 38.f}, girdleRight{63.f, 38.f};
  const Shape gem = Shape::Polygon({left, topLeft, topRight, right, bottom});
  Draw(canvas, gem, {Paint::Solid(kCyanMid), kCyanInk});
  // Facets drawn over the base colour, so shared edges show no background seam.
  canvas.Fill(Shape::Polygon({topLeft, topRight, girdleRight, girdleLeft}),
              Paint::Vertical(kCyanLight, kCyan));
  canvas.Fill(Shape::Polygon({left, topLeft, girdleLeft}), Paint::Solid(kCyan));
  canvas.Fill(Shape::Polygon({topRight, right, girdleRight}), Paint::Solid(kCyanMid));
  canvas.Fill(Shape::Polygon({left, girdleLeft, bottom}), Paint::Solid(kCyanMid));
  canvas.Fill(Shape::Polygon({girdleLeft, girdleRight, bottom}), Paint::Vertical(kCyan, kCyanMid));
  canvas.Fill(Shape::Polygon({girdleRight, right, bottom}), Paint::Solid(kCyanDeep));
  canvas.Fill(Star({36.f, 27.f}, 8.f, 1.6f, 0.f, 4), Paint::Solid(kWhite));
}

void PaintStar(IconCanvas& canvas, int /*variant*/) {
  // A star with one tip up reaches its full radius above the centre but only about 0.81 of it
  // below, so a centre below 50 brings it nearer the middle.
  const Vector2 c{50.f, 53.f};
  Draw(canvas, Star(c, 45.f, 21.f, 4.f), {Paint::Vertical(kGoldLight, kGoldDeep), kGoldInk});
  canvas.Fill(Star(c + Vector2{0.f, -1.f}, 27.f, 12.5f, 2.5f), Paint::Vertical(Rgb(0xFFF6B0), kGold));
  canvas.Fill(Shape::Capsule({33.f, 40.f}, {40.f, 36.f}, 2.f), Paint::Solid(kHighlight));
}

void PaintXpStar(IconCanvas& canvas, int /*variant*/) {
  const Vector2 c{50.f, 54.f};
  Draw(canvas, Star(c, 42.f, 21.f, 4.f), {Paint::Vertical(Rgb(0xB58CFF), Rgb(0x6236E0)), Rgb(0x24105C)});
  canvas.Fill(Star(c + Vector2{0.f, -1.f}, 25.f, 12.5f, 2.5f), Paint::Vertical(Rgb(0xE2D2FF), Rgb(0x9A70FF)));
  // The sparkles are painted after the large star, so a shadow of theirs would be blended over
  // what is already drawn.
  const Look sparkle{Paint::Solid(kWhite), Rgb(0x24105C), 2.5f, false};
  Draw(canvas, Star({84.f, 16.f}, 10.f, 2.5f, 0.f, 4), sparkle);
  Draw(canvas, Star({16.f, 22.f}, 7.f, 2.f, 0.f, 4), sparkle);
}

void PaintLevelBadge(IconCanvas& canvas, int /*variant*/) {
  // Scaling comes before the growth, so both shields keep the same corner rounding of 3. With an
  // inset of 0.22 the corner at x = 84 moves to 76.52, which leaves a rim about 7.5 units wide
  // there.
  const auto shield = [](float inset) {
    const Vector2 c{50.f, 50.f};
    const Vector2 points[] = {{50.f, 12.f}, {84.f, 24.f}, {80.f, 60.f},
                              {50.f, 88.f}, {20.f, 60.f}, {16.f, 24.f}};
    return Shape::Polygon(points).Scaled(1.f - inset, c).Inflated(3.f);
  };
  Draw(canvas, shield(0.f), {Paint::Vertical(Rgb(0x5CC0FF), Rgb(0x1D63D8))});
  canvas.Fill(shield(0.22f), Paint::Vertical(Rgb(0x2A7AE6), Rgb(0x6CC8FF)));
  Draw(canvas, Star({50.f, 13.f}, 13.f, 6.f, 1.5f),
       {Paint::Vertical(kGoldLight, kGoldDeep), kGoldInk, 3.f, false});
}

void PaintKey(IconCanvas& canvas, int /*variant*/) {
  // Drawn lying flat, then tilted so the bow sits at the top left.
  const auto place = [](const Shape& shape) {
    // A positive angle turns clockwise on screen, which lifts the left end. The bow's centre goes
    // from (24, 50) to about (33.1, 32.1).
    const Vector2 c{50.f, 50.f};
    return shape.Rotated(40.f, c).Scaled(0.95f, c).Translated({2.f, -2.f});
  };
  // The hole sits 2 units left of the bow's centre, so the ring is 8 units thick on the far side
  // and 12 towards the blade. The blade starts at x = 32, clear of the hole's edge at 29.
  const Shape bow = Shape::Circle({24.f, 50.f}, 17.f) - Shape::Circle({22.f, 50.f}, 7.f);
  const Shape blade = Shape::Box({60.f, 50.f}, {28.f, 5.5f}, 2.f) |
                      Shape::Box({78.f, 60.f}, {4.f, 8.f}, 1.5f) |
                      Shape::Box({66.f, 58.f}, {3.5f, 5.5f}, 1.5f);
  Draw(canvas, place(bow | blade), {Paint::Vertical(kGoldLight, kGoldDeep), kGoldInk});
  // The highlight goes through the same placement as the key, so it keeps its position on the bow
  // if the tilt changes.
  canvas.Fill(place(Shape::Arc({24.f, 50.f}, 12.f, -160.f, 60.f, 1.6f)), Paint::Solid(kHighlight));
}

// Lift raises the arch and the tops of both legs. The right leg still ends at y = 58, inside the
// body, and only the left leg's end is chosen by the caller.
Shape Shackle(float lift, float leftLegEnd) {
  const float top = 42.f - lift;
  return Shape::Arc({50.f, top}, 17.f, -90.f, 180.f, 5.5f) |
         Shape::Capsule({33.f, top}, {33.f, leftLegEnd}, 5.5f) |
         Shape::Capsule({67.f, top}, {67.f, 58.f}, 5.5f);
}

void PaintPadlock(IconCanvas& canvas, int open) {
  // When open, the left leg's round end stops at y = 35.5, above the body's top edge at 44. When
  // closed, both legs run down to 58.
  const Shape shackle = open != 0 ? Shackle(14.f, 30.f) : Shackle(0.f, 58.f);
  const Shape body = Shape::Box({50.f, 67.f}, {30.f, 23.f}, 8.f);
  // One shadow is cast by the joined silhouette before either part is painted; separate shadows
  // would let the body's shadow darken the shackle.
  Shadow(canvas, shackle | body);
  canvas.FillOutlined(shackle, Paint::Vertical(kSteelLight, kSteel), kSteelInk, kOutline);
  // The body has to follow the shackle, because it covers the ends of the legs.
  canvas.FillOutlined(body, Paint::Vertical(kGoldLight, kGoldDeep), kGoldInk, kOutline);
  canvas.Fill(Shape::Box({50.f, 49.f}, {24.f, 1.8f}, 1.8f), Paint::Solid(kHighlight));
  const Shape keyhole =
      Shape::Circle({50.f, 62.f}, 6.f) |
      Shape::Polygon({{47.f, 63.f}, {53.f, 63.f}, {55.f, 78.f}, {45.f, 78.f}}).Inflated(0.5f);
  canvas.Fill(keyhole, Paint::Solid(kGoldInk));
}

// PaintPadlock reads the variant as its open flag, and recipes that give none use 0.
constexpr std::array kRecipes{
    IconRecipe{"coin", PaintCoin},
    IconRecipe{"diamond", PaintDiamond},
    IconRecipe{"star", PaintStar},
    IconRecipe{"xp_star", PaintXpStar},
    IconRecipe{"level_badge", PaintLevelBadge},
    IconRecipe{"key", PaintKey},
    IconRecipe{"padlock", PaintPadlock, 0},
    IconRecipe{"padlock_open", PaintPadlock, 1},
};

}  // namespace

// The array has static storage, so the returned span stays valid after the call.
std::span<const IconRecipe> ItemRecipes() {
  return kRecipes;
}

}  // namespace gw::icons
