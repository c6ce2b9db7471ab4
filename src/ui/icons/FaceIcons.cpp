// Emoji faces shown above the cars and the success faces of the win screen.
#include <array>

#include "ui/icons/IconRecipes.h"
#include "ui/icons/IconShapes.h"
#include "ui/icons/IconStyle.h"

namespace gw::icons {
namespace {

using namespace style;

// Passed as the recipe's int variant and switched on in PaintFace. An unscoped enum converts to
// int by itself, and both places use the names, so the order carries no meaning here.
enum Face { kHappy, kSad, kAngry, kLove, kSurprised, kGrin, kThumbsUp, kCool };

constexpr Color kSkinTop = Rgb(0xFFE866);
constexpr Color kSkinBottom = Rgb(0xFFA91C);
constexpr Color kBlush = Rgb(0xFF6F7D, 0.45f);
constexpr Color kTongue = Rgb(0xFF6A6A);
constexpr Color kTear = Rgb(0x5BC2FF);
constexpr Color kLoveRed = Rgb(0xFF3B5C);

constexpr Paint kFeature = Paint::Solid(kFaceInk);

// The defaults give the yellow face. PaintSad changes only the gradient, while PaintAngry replaces
// the outline too.
void Head(IconCanvas& canvas, Vector2 center, float radius, Color top = kSkinTop, Color bottom = kSkinBottom,
          Color outline = kGoldInk) {
  Draw(canvas, Shape::Circle(center, radius), {Paint::Vertical(top, bottom), outline});
}

// Mirrors about x 50, so callers describe the left feature only. A head centred elsewhere needs
// the finished pair moved, as in PaintThumbsUp.
Shape Pair(const Shape& left) {
  return left | left.MirroredX(50.f);
}

void Eyes(IconCanvas& canvas, float top, float bottom, float radius) {
  canvas.Fill(Pair(Shape::Capsule({37.f, top}, {37.f, bottom}, radius)), kFeature);
  // The glints are mirrored with the eyes, at x 38 and 62, so both sit one unit towards the nose.
  // Their size follows the eye: radius 4.8 gives about 1.8.
  canvas.Fill(Pair(Shape::Circle({38.f, top + 0.4f}, radius * 0.38f)), Paint::Solid(kWhite));
}

// Closed, smiling eyes (^ ^).
Shape SmilingEyes(float y) {
  // Angle -90 is straight up, so the arc runs from -155 to -25 degrees and peaks 8 units above
  // `y`.
  return Pair(Shape::Arc({36.f, y}, 8.f, -90.f, 130.f, 3.4f));
}

// Angle 90 is straight down, so the middle of the smile is its lowest point: centre y 50 with
// radius 21 puts it at y 71.
Shape Smile(Vector2 center, float radius, float span) {
  return Shape::Arc(center, radius, 90.f, span, 3.8f);
}

// Open mouth: the lower part of a circle below `lipY`.
Shape OpenMouth(Vector2 center, float radius, float lipY) {
  // The box covers lipY to lipY + 2 * radius and is a unit wider than the circle on each side, so
  // it cuts only at the lip. For PaintLove, centre 54, radius 21 and lip 56 leave a mouth from y
  // 56 to 75.
  return Shape::Circle(center, radius) & Shape::Box({center.x, lipY + radius}, {radius + 1.f, radius});
}

void PaintHappy(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f);
  canvas.Fill(Pair(Shape::Circle({27.f, 60.f}, 6.5f)), Paint::Solid(kBlush));
  Eyes(canvas, 37.f, 47.f, 4.8f);
  canvas.Fill(Smile({50.f, 50.f}, 21.f, 110.f), kFeature);
}

void PaintSad(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f, Rgb(0xFFE98A), Rgb(0xF2B33D));
  // The inner end of the brow is the higher one, which reads as worry; PaintAngry slopes it the
  // other way.
  canvas.Fill(Pair(Shape::Capsule({27.f, 34.f}, {40.f, 28.f}, 2.8f)), kFeature);
  Eyes(canvas, 41.f, 49.f, 4.5f);
  // The top part of a circle centred low on the face makes the frown: it peaks at y 66 and its
  // ends drop to about 71.
  canvas.Fill(Shape::Arc({50.f, 84.f}, 18.f, -90.f, 90.f, 3.8f), kFeature);
  // The triangle's base is about as wide as the circle at y 60, so the drop has no step at the
  // join. It is not paired, so only one eye sheds a tear.
  const Shape tear =
      Shape::Circle({30.f, 62.f}, 5.f) | Shape::Polygon({{25.3f, 60.f}, {34.7f, 60.f}, {30.f, 50.f}});
  canvas.FillOutlined(tear, Paint::Vertical(Rgb(0xC4ECFF), kTear), Rgb(0x1B5E9E), 1.8f);
}

void PaintAngry(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f, Rgb(0xFF9E48), Rgb(0xE5322A), Rgb(0x5E120C));
  const Paint feature = Paint::Solid(Rgb(0x4A0E08));
  canvas.Fill(Pair(Shape::Capsule({25.f, 31.f}, {43.f, 40.f}, 4.f)), feature);
  canvas.Fill(Pair(Shape::Circle({37.f, 48.f}, 4.8f)), feature);
  canvas.Fill(Shape::Arc({50.f, 84.f}, 17.f, -90.f, 100.f, 4.f), feature);
}

void PaintLove(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f);
  const Shape mouth = OpenMouth({50.f, 54.f}, 21.f, 56.f);
  canvas.Fill(mouth, kFeature);
  // Clipping to the mouth leaves just the tongue's top, y 71 to 75; the full circle would reach y
  // 93, past the chin at 92.
  canvas.Fill(mouth & Shape::Circle({50.f, 82.f}, 11.f), Paint::Solid(kTongue));
  const Look heart{Paint::Vertical(Rgb(0xFF7A8C), kLoveRed), Rgb(0x8C0F2A), 2.2f, false};
  Draw(canvas, Heart({33.f, 34.f}, 7.5f), heart);
  Draw(canvas, Heart({67.f, 34.f}, 7.5f), heart);
}

void PaintSurprised(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f);
  canvas.Fill(Pair(Shape::Arc({35.f, 33.f}, 10.f, -90.f, 80.f, 2.6f)), kFeature);
  canvas.Fill(Pair(Shape::Circle({35.f, 45.f}, 6.5f)), kFeature);
  canvas.Fill(Pair(Shape::Circle({37.f, 43.f}, 2.2f)), Paint::Solid(kWhite));
  canvas.Fill(Shape::Circle({50.f, 70.f}, 9.5f), kFeature);
  canvas.Fill(Shape::Circle({50.f, 70.f}, 9.5f) & Shape::Circle({50.f, 81.f}, 7.f), Paint::Solid(kTongue));
}

void PaintGrin(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f);
  canvas.Fill(SmilingEyes(42.f), kFeature);
  const Shape mouth = OpenMouth({50.f, 53.f}, 25.f, 55.f);
  canvas.Fill(mouth, kFeature);
  // Teeth and tongue go over the dark mouth and are clipped to it. The box starts above the lip at
  // y 54, so the white begins exactly on the lip line at 55.
  canvas.Fill(mouth & Shape::Box({50.f, 58.f}, {26.f, 4.f}), Paint::Solid(kWhite));
  canvas.Fill(mouth & Shape::Circle({50.f, 86.f}, 12.f), Paint::Solid(kTongue));
}

void PaintThumbsUp(IconCanvas& canvas) {
  Head(canvas, {44.f, 46.f}, 37.f);
  // This head is centred on x 44, so the pair, built about 50, is moved left by 6.
  canvas.Fill(SmilingEyes(38.f).Translated({-6.f, 0.f}), kFeature);
  canvas.Fill(Smile({44.f, 44.f}, 19.f, 120.f), kFeature);
  const Shape fist = Shape::Box({76.f, 75.f}, {13.f, 12.f}, 5.f);
  const Shape thumb = Shape::Capsule({70.f, 66.f}, {73.f, 48.f}, 5.8f);
  // The hand is drawn after the face because it overlaps the lower right of the head.
  Draw(canvas, fist | thumb, {Paint::Vertical(kWhite, Rgb(0xDDE3EC))});
  const Paint crease = Paint::Solid(Rgb(0x1D2340, 0.7f));
  canvas.Fill(Shape::Capsule({72.f, 75.f}, {86.f, 75.f}, 1.3f), crease);
  canvas.Fill(Shape::Capsule({72.f, 81.f}, {86.f, 81.f}, 1.3f), crease);
}

void PaintCool(IconCanvas& canvas) {
  Head(canvas, {50.f, 51.f}, 41.f);
  const Shape lens = Shape::Box({34.f, 43.f}, {13.f, 8.5f}, 5.f);
  // The bridge lies outside Pair because it is already symmetric; running from x 44 to 56, it
  // reaches into both lenses, which end at 47 and 53.
  const Shape glasses = Pair(lens | Shape::Capsule({12.f, 39.f}, {24.f, 39.f}, 2.4f)) |
                        Shape::Capsule({44.f, 39.f}, {56.f, 39.f}, 2.6f);
  canvas.Fill(glasses, Paint::Vertical(Rgb(0x2B2F45), Rgb(0x0E1020)));
  canvas.Fill(Pair(Shape::Capsule({27.f, 41.f}, {32.f, 38.f}, 1.6f)), Paint::Solid(Rgb(0xFFFFFF, 0.7f)));
  // Centred on 70 rather than 90 degrees, the arc runs from 35 to 105, so the mouth rises on the
  // right as a smirk.
  canvas.Fill(Shape::Arc({50.f, 52.f}, 20.f, 70.f, 70.f, 3.8f), kFeature);
}

void PaintFace(IconCanvas& canvas, int face) {
  switch (face) {
    case kHappy:
      return PaintHappy(canvas);
    case kSad:
      return PaintSad(canvas);
    case kAngry:
      return PaintAngry(canvas);
    case kLove:
      return PaintLove(canvas);
    case kSurprised:
      return PaintSurprised(canvas);
    case kGrin:
      return PaintGrin(canvas);
    case kThumbsUp:
      return PaintThumbsUp(canvas);
    case kCool:
      return PaintCool(canvas);
    // An unknown variant leaves the canvas as it was.
    default:
      return;
  }
}

// The love and heart-eyes names share one variant, so a change to PaintLove alters both.
constexpr std::array kRecipes{
    IconRecipe{"emoji_happy", PaintFace, kHappy},     IconRecipe{"emoji_sad", PaintFace, kSad},
    IconRecipe{"emoji_angry", PaintFace, kAngry},     IconRecipe{"emoji_love", PaintFace, kLove},
    IconRecipe{"emoji_heart_eyes", PaintFace, kLove}, IconRecipe{"emoji_surprised", PaintFace, kSurprised},
    IconRecipe{"success_face_1", PaintFace, kGrin},   IconRecipe{"success_face_2", PaintFace, kThumbsUp},
    IconRecipe{"success_face_3", PaintFace, kCool},
};

}  // namespace

// The view refers to static data and needs no owner.
std::span<const IconRecipe> FaceRecipes() {
  return kRecipes;
}

}  // namespace gw::icons
