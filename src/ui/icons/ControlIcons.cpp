// Control glyphs (white with the dark outline so buttons can tint them) and the hands: the cartoon
// glove (resting and pressed) and a realistic hand.
#include <array>

#include "ui/icons/IconRecipes.h"
#include "ui/icons/IconShapes.h"
#include "ui/icons/IconStyle.h"

namespace gw::icons {
namespace {

using namespace style;

constexpr Color kScreenTop = Rgb(0x9ADCFF);
constexpr Color kScreenBottom = Rgb(0x3F9BEA);

// `reach` runs to the centres of the round ends, so the cross extends reach + radius from its
// centre: 24 + 9.5 = 33.5 units each way for the close icon.
Shape Cross(Vector2 center, float reach, float radius) {
  return Shape::Capsule(center + Vector2{-reach, -reach}, center + Vector2{reach, reach}, radius) |
         Shape::Capsule(center + Vector2{reach, -reach}, center + Vector2{-reach, reach}, radius);
}

void PaintSettings(IconCanvas& canvas, int /*variant*/) {
  const Vector2 c{50.f, 50.f};
  Shape gear = Shape::Circle(c, 30.f);
  for (int i = 0; i < 8; ++i) {
    // Each tooth is the top one turned about the centre in 45 degree steps. It spans y 8 to 26
    // while the disc starts at y 20, so 6 units overlap and no gap shows at the root.
    gear = gear | Shape::Box({50.f, 17.f}, {7.5f, 9.f}, 2.5f).Rotated(45.f * static_cast<float>(i), c);
  }
  // The hole is cut after the teeth are joined, so the whole gear gets one outline.
  gear = gear - Shape::Circle(c, 11.f);
  Draw(canvas, gear, {Paint::Vertical(kWhite, Rgb(0xB4C0CF))});
  canvas.Fill(Shape::Ring(c, 19.f, 1.8f), Paint::Solid(Rgb(0x9AA7B8)));
}

Shape Speaker(float shiftX) {
  const Shape box = Shape::Box({22.f, 50.f}, {9.f, 11.f}, 2.5f);
  // The cone starts inside the box, which ends at x 31, so the two merge into one silhouette.
  const Shape cone = Shape::Polygon({{25.f, 39.f}, {44.f, 24.f}, {44.f, 76.f}, {25.f, 61.f}}).Inflated(2.f);
  return (box | cone).Translated({shiftX, 0.f});
}

void PaintSound(IconCanvas& canvas, int on) {
  if (on != 0) {
    const Vector2 c{46.f, 50.f};
    // The arcs are centred on angle 0, to the right, with the given total span: 80 means -40 to 40
    // degrees. With half width 4 the bands cover radii 10 to 18 and 22 to 30, leaving a gap of 4.
    const Shape waves = Shape::Arc(c, 14.f, 0.f, 80.f, 4.f) | Shape::Arc(c, 26.f, 0.f, 90.f, 4.f);
    // The shift of 6 centres speaker and waves together: x 13 to 76 becomes 19 to 82.
    Glyph(canvas, (Speaker(0.f) | waves).Translated({6.f, 0.f}));
    return;
  }
  Glyph(canvas, Speaker(2.f));
  // The cross is drawn apart from the speaker because it has its own red paint.
  Draw(canvas, Cross({72.f, 50.f}, 10.f, 4.5f), {Paint::Vertical(kRed, kRedDeep)});
}

// Points alternate between x and x - amplitude, so a negative amplitude bends the line the other
// way. Amplitudes 7 at x 22 and -7 at x 78 give mirror images about x 50, both bulging away from
// the phone.
Shape Zigzag(float x, float amplitude, float halfWidth) {
  const Vector2 points[] = {{x, 32.f}, {x - amplitude, 42.f}, {x, 52.f}, {x - amplitude, 62.f}, {x, 70.f}};
  Shape zigzag = Shape::Capsule(points[0], points[1], halfWidth);
  // Starts at 2 because the first stroke, from point 0 to point 1, already seeds the shape.
  for (size_t i = 2; i < std::size(points); ++i)
    zigzag = zigzag | Shape::Capsule(points[i - 1], points[i], halfWidth);
  return zigzag;
}

void PaintVibration(IconCanvas& canvas, int on) {
  const Shape phone = Shape::Box({50.f, 50.f}, {16.f, 28.f}, 6.f);
  const Shape buzz = Zigzag(22.f, 7.f, 3.2f) | Zigzag(78.f, -7.f, 3.2f);
  Glyph(canvas, on != 0 ? phone | buzz : phone);
  // Screen and button go over the glyph, which has filled the whole phone body.
  canvas.Fill(Shape::Box({50.f, 46.f}, {10.5f, 19.f}, 2.5f), Paint::Vertical(kScreenTop, kScreenBottom));
  canvas.Fill(Shape::Circle({50.f, 71.f}, 2.6f), Paint::Solid(Rgb(0xA8B3C2)));
  // Painted last so that the slash crosses the screen as well as the body.
  if (on == 0)
    Draw(canvas, Shape::Capsule({22.f, 22.f}, {78.f, 78.f}, 5.f), {Paint::Vertical(kRed, kRedDeep)});
}

void PaintClose(IconCanvas& canvas, int /*variant*/) {
  Glyph(canvas, Cross({50.f, 50.f}, 24.f, 9.5f));
}

void PaintPlay(IconCanvas& canvas, int /*variant*/) {
  // The corners average x 49.3, so the triangle's visual weight sits near the middle although its
  // box reaches further right.
  Glyph(canvas, Shape::Polygon({{36.f, 27.f}, {36.f, 73.f}, {76.f, 50.f}}).Inflated(7.f));
}

void PaintRetry(IconCanvas& canvas, int /*variant*/) {
  const Vector2 c{50.f, 53.f};
  constexpr float kRadius = 27.f;
  // The band runs clockwise from the right round to the top, leaving the top right quarter open; the
  // head sits on its top end, pointing into the gap.
  const Shape band = Shape::Arc(c, kRadius, 135.f, 270.f, 7.5f);
  // Angles grow clockwise from the right, so the band covers 0 to 270 degrees and ends straight
  // above the centre, at (50, 26).
  const Vector2 end = c + Vector2{0.f, -kRadius};
  const Vector2 along{1.f, 0.f};
  const Vector2 side{0.f, 1.f};
  const Shape head =
      Shape::Polygon({end + side * 15.f, end + along * 17.f, end - side * 15.f}).Inflated(1.5f);
  // Moving the head back 2 units sinks its base into the band, so the outline runs round both as
  // one shape.
  Glyph(canvas, band | head.Translated(along * -2.f));
}

// The cartoon glove; pressed, the finger pushes in and sparks fly from its tip.
void PaintHandPointer(IconCanvas& canvas, int pressed) {
  // Only the fingertip moves; the finger's lower end stays at y 52, so pressing shortens it by 6
  // units.
  const float tipY = pressed != 0 ? 22.f : 16.f;
  const Shape finger = Shape::Capsule({42.f, tipY}, {42.f, 52.f}, 8.5f);
  const Shape palm = Shape::Box({53.f, 64.f}, {19.f, 17.f}, 10.f);
  const Shape knuckles = Shape::Circle({58.f, 49.f}, 7.5f) | Shape::Circle({67.f, 52.f}, 7.f) |
                         Shape::Circle({74.f, 58.f}, 6.2f);
  const Shape thumb = Shape::Capsule({36.f, 68.f}, {25.f, 55.f}, 7.f);
  const Shape cuff = Shape::Box({54.f, 88.f}, {17.f, 6.f}, 2.f);
  const Shape hand = finger | palm | knuckles | thumb;
  if (pressed != 0) {
    const Vector2 tip{42.f, tipY - 4.f};
    Shape sparks = Shape::Capsule(tip + Vector2{15.f, 0.f}, tip + Vector2{21.f, 0.f}, 2.2f);
    // With the unrotated spark these angles form two mirrored pairs about the finger, 0 with -180
    // and -35 with -145.
    for (const float degrees : {-35.f, -145.f, -180.f})
      sparks = sparks |
               Shape::Capsule(tip + Vector2{15.f, 0.f}, tip + Vector2{21.f, 0.f}, 2.2f).Rotated(degrees, tip);
    // Sparks come before the hand so that the hand covers them where they meet.
    Draw(canvas, sparks, {Paint::Solid(kGoldLight), kInk, 2.f, false});
  }
  // One shadow for hand and cuff together keeps either from casting onto the other.
  Shadow(canvas, hand | cuff);
  canvas.FillOutlined(cuff, Paint::Vertical(Rgb(0x4FA8FF), Rgb(0x2A6FD6)), kInk, kOutline);
  canvas.FillOutlined(hand, Paint::Vertical(kWhite, Rgb(0xE1E6EE)), kInk, kOutline);
  const Paint crease = Paint::Solid(Rgb(0x1D2340, 0.75f));
  canvas.Fill(Shape::Capsule({55.f, 55.f}, {57.f, 58.f}, 1.3f), crease);
  canvas.Fill(Shape::Capsule({64.f, 58.f}, {66.f, 61.f}, 1.3f), crease);
  // The nail is placed from tipY so that it follows the finger when pressed.
  canvas.Fill(Shape::Box({42.f, tipY + 3.f}, {4.f, 4.f}, 3.f), Paint::Solid(Rgb(0xD6DDE8)));
}

// A hand drawn closer to life: skin shading, a slender finger with its nail, curled fingers and a sleeve.
void PaintHandRealistic(IconCanvas& canvas, int /*variant*/) {
  // Skin takes a brown outline in place of the dark ink of the other controls.
  constexpr Color kSkinInk = Rgb(0x7A4A32);
  const Shape finger = Shape::Capsule({43.f, 14.f}, {44.f, 52.f}, 6.5f);
  const Shape palm = Shape::Box({54.f, 65.f}, {17.f, 16.f}, 11.f);
  const Shape curled = Shape::Circle({57.f, 51.f}, 6.5f) | Shape::Circle({65.f, 54.f}, 6.f) |
                       Shape::Circle({71.f, 59.f}, 5.2f);
  const Shape thumb = Shape::Capsule({39.f, 69.f}, {29.f, 58.f}, 6.f);
  const Shape wrist = Shape::Box({55.f, 82.f}, {12.f, 6.f}, 4.f);
  const Shape sleeve = Shape::Box({55.f, 92.f}, {16.f, 6.f}, 3.f);
  const Shape hand = finger | palm | curled | thumb | wrist;
  Shadow(canvas, hand | sleeve, 2.5f);
  canvas.FillOutlined(hand, Paint::Vertical(Rgb(0xF8D3B6), Rgb(0xE0A07E)), kSkinInk, 2.5f);
  // Unlike the glove's cuff, the sleeve is painted after the hand: it starts at y 86 and hides the
  // end of the wrist, which reaches y 88.
  canvas.FillOutlined(sleeve, Paint::Vertical(Rgb(0xF06C9B), Rgb(0xC2406F)), kSkinInk, 2.5f);
  canvas.Fill(Shape::Box({43.f, 15.5f}, {3.6f, 4.2f}, 3.f), Paint::Solid(Rgb(0xFBE3E6)));
  const Paint crease = Paint::Solid(Rgb(0x7A4A32, 0.55f));
  canvas.Fill(Shape::Capsule({43.5f, 36.f}, {45.5f, 36.5f}, 0.9f), crease);
  canvas.Fill(Shape::Capsule({55.f, 57.f}, {57.f, 59.f}, 0.9f), crease);
  canvas.Fill(Shape::Capsule({63.f, 60.f}, {65.f, 62.f}, 0.9f), crease);
  canvas.Fill(Shape::Capsule({40.f, 24.f}, {40.5f, 44.f}, 1.2f), Paint::Solid(kHighlight));
}

// The optional number is handed to the painter as its second argument, which lets one painter
// serve an on/off or resting/pressed pair. The array size is deduced, so a new entry needs no
// count changed.
constexpr std::array kRecipes{
    IconRecipe{"settings", PaintSettings},
    IconRecipe{"sound_on", PaintSound, 1},
    IconRecipe{"sound_off", PaintSound, 0},
    IconRecipe{"vibration_on", PaintVibration, 1},
    IconRecipe{"vibration_off", PaintVibration, 0},
    IconRecipe{"close", PaintClose},
    IconRecipe{"play", PaintPlay},
    IconRecipe{"retry", PaintRetry},
    IconRecipe{"hand_pointer", PaintHandPointer, 0},
    IconRecipe{"hand_pointer_pressed", PaintHandPointer, 1},
    IconRecipe{"hand_woman", PaintHandRealistic},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const IconRecipe> ControlRecipes() {
  return kRecipes;
}

}  // namespace gw::icons
