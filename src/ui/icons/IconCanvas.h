// The surface an icon is painted on: a square of `pixelSize` pixels showing the 100 x 100 unit design
// space, blended in floating point with premultiplied alpha and handed out as a straight-alpha Bitmap.
// Edges are anti-aliased from the shapes' signed distances (one sample per pixel, coverage from the
// distance in pixels). The rasteriser descends a quadtree of pixel blocks and evaluates a shape per
// pixel only in small blocks its edge passes through, so distance work follows the outline length.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Bitmap.h"

namespace gw::icons {
class Shape;
}  // namespace gw::icons

namespace gw::icons {

// Fill colour: solid or a vertical gradient. A gradient without explicit rows runs over the filled
// shape's bounds. Colours are straight (not premultiplied) alpha.
struct Paint {
  Color top = Color::white();
  Color bottom = Color::white();
  float topY = 0.f;
  float bottomY = 0.f;
  bool fitToShape = false;

  static constexpr Paint Solid(Color color) { return {color, color}; }
  static constexpr Paint Vertical(Color top, Color bottom) { return {top, bottom, 0.f, 0.f, true}; }
  static constexpr Paint Vertical(Color top, Color bottom, float topY, float bottomY) {
    return {top, bottom, topY, bottomY, false};
  }
};

class IconCanvas {
 public:
  static constexpr float kDesignSize = 100.f;

  // Throws std::invalid_argument unless 1 <= pixelSize <= 4096.
  explicit IconCanvas(int pixelSize);
  // The same check, without making a canvas.
  static void CheckPixelSize(int pixelSize);

  int pixelSize() const { return size_; }
  float pixelsPerUnit() const { return scale_; }

  void Fill(const Shape& shape, const Paint& paint);
  // Outline band `outlineWidth` units wide around the outside of the shape, then the fill on top; one
  // distance evaluation serves both, so they never show a seam.
  void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float outlineWidth);
  // Edge fades over `feather` units on each side of the boundary (soft particles, shadows).
  void FillSoft(const Shape& shape, const Paint& paint, float feather);
  void DropShadow(const Shape& shape, Vector2 offset, float blur, Color color);

  Bitmap ToBitmap() const;

  // Coverage of a pixel whose centre lies `distancePixels` from a hard edge (negative inside).
  static float EdgeCoverage(float distancePixels);

 private:
  struct Band;
  struct PixelBlock {
    int x, y, width, height;
  };
  template <class Shade>
  void Rasterise(const Shape& shape, float marginUnits, const Band& band, Shade shade);
  template <class Shade>
  void RasteriseBlock(const Shape& shape, const Band& band, Shade& shade, PixelBlock block);
  void Blend(float* pixel, const Color& color, float coverage);

  int size_;
  float scale_;
  std::vector<float> premultiplied_;  // 4 floats per pixel, rows from the top
};

}  // namespace gw::icons
