// Particle sprites (white so particle systems can tint them) and the plain UI surfaces: panel,
// button and progress bar pieces, drawn to be stretched as nine-slice images.
#include <array>

#include "ui/icons/IconRecipes.h"
#include "ui/icons/IconShapes.h"
#include "ui/icons/IconStyle.h"

namespace gw::icons {
namespace {

using namespace style;

constexpr Vector2 kCenter{50.f, 50.f};
constexpr Paint kPlainWhite = Paint::Solid(kWhite);

void PaintConfettiRect(IconCanvas& canvas, int /*variant*/) {
  canvas.Fill(Shape::Box(kCenter, {34.f, 20.f}, 3.f), kPlainWhite);
}

void PaintConfettiCircle(IconCanvas& canvas, int /*variant*/) {
  canvas.Fill(Shape::Circle(kCenter, 34.f), kPlainWhite);
}

void PaintConfettiTriangle(IconCanvas& canvas, int /*variant*/) {
  canvas.Fill(RegularPolygon({50.f, 56.f}, 36.f, 3).Inflated(2.f), kPlainWhite);
}

void PaintSoftDot(IconCanvas& canvas, int /*variant*/) {
  canvas.FillSoft(Shape::Circle(kCenter, 22.f), kPlainWhite, 24.f);
}

void PaintSmokePuff(IconCanvas& canvas, int /*variant*/) {
  const Shape puff = Shape::Circle({50.f, 56.f}, 24.f) | Shape::Circle({30.f, 60.f}, 16.f) |
                     Shape::Circle({70.f, 60.f}, 16.f) | Shape::Circle({40.f, 38.f}, 16.f) |
                     Shape::Circle({61.f, 36.f}, 18.f);
  canvas.FillSoft(puff.Inflated(-1.f), Paint::Vertical(kWhite, Rgb(0xC9CED6)), 4.f);
  canvas.FillSoft(Shape::Circle({44.f, 38.f}, 7.f), Paint::Solid(Rgb(0xFFFFFF, 0.8f)), 5.f);
}

// Nine-slice surfaces keep their corners within the outer 25 units, so borders of a quarter of the
// sprite stretch cleanly.
constexpr float kCorner = 18.f;

void PaintPanel(IconCanvas& canvas, int /*variant*/) {
  canvas.Fill(Shape::Box(kCenter, {48.f, 48.f}, kCorner), kPlainWhite);
}

void PaintButton(IconCanvas& canvas, int /*variant*/) {
  canvas.Fill(Shape::Box(kCenter, {48.f, 48.f}, kCorner), Paint::Solid(Rgb(0xB9C1CC)));
  canvas.Fill(Shape::Box({50.f, 46.f}, {48.f, 44.f}, kCorner),
              Paint::Vertical(kWhite, Rgb(0xEEF1F5), 2.f, 90.f));
  canvas.Fill(Shape::Box({50.f, 12.f}, {34.f, 3.f}, 3.f), Paint::Solid(Rgb(0xFFFFFF, 0.9f)));
}

void PaintBarFill(IconCanvas& canvas, int /*variant*/) {
  // A slightly darker lower lip survives tinting and gives the bar some depth.
  const Shape bar = Shape::Box(kCenter, {48.f, 48.f}, 24.f);
  canvas.Fill(bar, kPlainWhite);
  canvas.Fill(bar - bar.Translated({0.f, -9.f}), Paint::Solid(Rgb(0x000000, 0.16f)));
}

void PaintBarBack(IconCanvas& canvas, int /*variant*/) {
  canvas.Fill(Shape::Box(kCenter, {48.f, 48.f}, 24.f), Paint::Solid(Rgb(0x14182B, 0.85f)));
  canvas.Fill(Shape::Box(kCenter, {48.f, 48.f}, 24.f) - Shape::Box({50.f, 56.f}, {48.f, 46.f}, 22.f),
              Paint::Solid(Rgb(0x000000, 0.35f)));
}

constexpr std::array kRecipes{
    IconRecipe{"confetti_rect", PaintConfettiRect},
    IconRecipe{"confetti_circle", PaintConfettiCircle},
    IconRecipe{"confetti_triangle", PaintConfettiTriangle},
    IconRecipe{"soft_dot", PaintSoftDot},
    IconRecipe{"smoke_puff", PaintSmokePuff},
    IconRecipe{"panel_rounded", PaintPanel},
    IconRecipe{"button_rounded", PaintButton},
    IconRecipe{"bar_fill", PaintBarFill},
    IconRecipe{"bar_back", PaintBarBack},
};

}  // namespace

std::span<const IconRecipe> EffectRecipes() {
  return kRecipes;
}

}  // namespace gw::icons
