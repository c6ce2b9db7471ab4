#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ui/icons/IconCanvas.h"
#include "ui/icons/Shape.h"

namespace gw::icons {
namespace {

// With 100 pixels the canvas maps one design unit to one pixel, whose centre is at +0.5.
constexpr int kUnitPixels = 100;

int AlphaAt(const Bitmap& bitmap, int x, int y) {
  return bitmap.pixel(x, y)[3];
}

TEST(IconCanvasTest, CircleEdgesAreAntiAliasedByCoverage) {
  IconCanvas canvas(kUnitPixels);
  canvas.Fill(Shape::Circle({50.5f, 50.5f}, 20.f), Paint::Solid(Color::white()));
  const Bitmap bitmap = canvas.ToBitmap();
  struct Sample {
    int x;
    int expectedAlpha;
  };
  // Pixel centres on row 50 lie at 50.5 + n from the circle's centre.
  const Sample samples[] = {
      {50, 255},  // centre
      {69, 255},  // 19 units out: fully inside
      {70, 128},  // on the edge: half covered
      {71, 0},    // a whole pixel outside
      {30, 128},  // the opposite edge
  };
  for (const Sample& sample : samples) {
    EXPECT_EQ(AlphaAt(bitmap, sample.x, 50), sample.expectedAlpha) << "x " << sample.x;
  }
  // A pixel centre 0.25 pixels outside the edge is a quarter covered.
  IconCanvas offset(kUnitPixels);
  offset.Fill(Shape::Circle({50.5f, 50.5f}, 19.75f), Paint::Solid(Color::white()));
  EXPECT_EQ(AlphaAt(offset.ToBitmap(), 70, 50), 64);
}

// The rasteriser shades whole blocks from one distance where it can; that must never show.
TEST(IconCanvasTest, BlockRasterisingMatchesEveryPixelEvaluated) {
  const Shape shape =
      (Shape::Box({40.f, 45.f}, {30.f, 20.f}, 6.f) | Shape::Arc({60.f, 60.f}, 25.f, 45.f, 200.f, 4.f)) -
      Shape::Circle({38.f, 42.f}, 9.f);
  constexpr float kOutline = 6.f;
  for (int size : {37, 100, 130}) {
    IconCanvas filled(size);
    filled.Fill(shape, Paint::Solid(Color::white()));
    IconCanvas outlined(size);
    outlined.FillOutlined(shape, Paint::Solid(Color::white()), Color::white(), kOutline);
    const Bitmap filledBitmap = filled.ToBitmap();
    const Bitmap outlinedBitmap = outlined.ToBitmap();
    const float scale = static_cast<float>(size) / IconCanvas::kDesignSize;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Vector2 center{(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale};
        const float distance = shape.Distance(center) * scale;
        const float inner = IconCanvas::EdgeCoverage(distance);
        const float outer = IconCanvas::EdgeCoverage(distance - kOutline * scale);
        ASSERT_NEAR(AlphaAt(filledBitmap, x, y), inner * 255.f, 0.51f) << size << " px at " << x << "," << y;
        ASSERT_NEAR(AlphaAt(outlinedBitmap, x, y), (inner + outer * (1.f - inner)) * 255.f, 0.51f)
            << size << " px at " << x << "," << y;
      }
    }
  }
}

TEST(IconCanvasTest, OutlineGradientAndStraightAlpha) {
  IconCanvas canvas(kUnitPixels);
  const Color outline{0.f, 0.f, 1.f, 1.f};
  canvas.FillOutlined(Shape::Box({50.f, 50.f}, {30.f, 30.f}), Paint::Vertical(Color::red(), Color::green()),
                      outline, 4.f);
  const Bitmap bitmap = canvas.ToBitmap();
  // The gradient runs over the box, rows 20 to 80.
  const uint8_t* top = bitmap.pixel(50, 20);
  EXPECT_GE(top[0], 252);
  EXPECT_LE(top[1], 3);
  const uint8_t* middle = bitmap.pixel(50, 50);
  EXPECT_NEAR(middle[0], 127, 2);
  EXPECT_NEAR(middle[1], 128, 2);
  const uint8_t* bottom = bitmap.pixel(50, 79);
  EXPECT_LE(bottom[0], 3);
  EXPECT_GE(bottom[1], 252);
  EXPECT_EQ(bottom[3], 255);
  const uint8_t* band = bitmap.pixel(50, 82);
  EXPECT_EQ(band[2], 255);
  EXPECT_EQ(band[3], 255);
  EXPECT_EQ(AlphaAt(bitmap, 50, 90), 0);

  // A half-covered red pixel keeps its full red: colours come out unpremultiplied.
  IconCanvas edge(kUnitPixels);
  edge.Fill(Shape::Box({50.f, 50.f}, {10.f, 10.5f}), Paint::Solid(Color::red()));
  const Bitmap edgeBitmap = edge.ToBitmap();
  const uint8_t* half = edgeBitmap.pixel(50, 60);
  EXPECT_EQ(half[0], 255);
  EXPECT_EQ(half[3], 128);
}

TEST(IconCanvasTest, SoftFillFadesOverTheFeather) {
  IconCanvas canvas(kUnitPixels);
  canvas.FillSoft(Shape::Circle({50.f, 50.f}, 20.f), Paint::Solid(Color::white()), 10.f);
  const Bitmap bitmap = canvas.ToBitmap();
  EXPECT_EQ(AlphaAt(bitmap, 50, 50), 255);
  EXPECT_EQ(AlphaAt(bitmap, 50, 40), 255);        // a feather inside the edge
  EXPECT_NEAR(AlphaAt(bitmap, 50, 30), 128, 10);  // on the edge
  EXPECT_EQ(AlphaAt(bitmap, 50, 9), 0);           // beyond the feather
}

TEST(IconCanvasTest, RejectsUnusableSizes) {
  EXPECT_THROW(IconCanvas{0}, std::invalid_argument);
  EXPECT_THROW(IconCanvas{5000}, std::invalid_argument);
}

}  // namespace
}  // namespace gw::icons
