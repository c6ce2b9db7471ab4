/*
 * Turns signed distances into blended pixels. Each fill fixes its gradient rows, describes in a
 * Band where coverage changes, and gives Rasterise a shading callback. Rasterise cuts the shape's
 * grown bounds into tiles, and RasteriseBlock splits those until a block is uniform or small. The
 * callbacks composite into one premultiplied float buffer, so later calls paint over earlier ones,
 * and ToBitmap converts that buffer to straight-alpha bytes. Shapes and paint rows are in design
 * units, while bands and coverage are in pixels.
 */
#include "ui/icons/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "ui/icons/Shape.h"

namespace gw::icons {
namespace {

// A full tile halves to 16, 8 and then 4, landing exactly on kMinBlock.
constexpr int kTile = 32;
constexpr int kMinBlock = 4;
constexpr int kMaxPixelSize = 4096;

// Takes the gradient rows from the shape's own bounds, before any outline or feather margin, so a
// wider outline does not shift the fill's colours.
Paint Resolved(const Paint& paint, const Shape& shape) {
  if (!paint.fitToShape) return paint;
  Paint resolved = paint;
  resolved.topY = shape.bounds().min.y;
  resolved.bottomY = shape.bounds().max.y;
  resolved.fitToShape = false;
  return resolved;
}

// Solid paints have equal rows and leave through the first return, which also avoids a division by
// a zero height.
Color ColorAt(const Paint& paint, float y) {
  if (paint.bottomY <= paint.topY) return paint.top;
  return Color::LerpUnclamped(paint.top, paint.bottom, Mathf::InverseLerp(paint.topY, paint.bottomY, y));
}

// Smoothstep from 1 at -feather to 0 at +feather, with one half on the boundary. With a feather of
// 4 pixels, a distance of 2 gives t = 0.25 and a coverage of 0.15625.
float SoftCoverage(float distancePixels, float featherPixels) {
  const float t = Mathf::Clamp01((featherPixels - distancePixels) / (2.f * featherPixels));
  return t * t * (3.f - 2.f * t);
}

uint8_t ToByte(float value) {
  return static_cast<uint8_t>(Mathf::Clamp01(value) * 255.f + 0.5f);
}

}  // namespace

// Distance ranges (in pixels) over which a paint operation's coverage changes, in increasing order.
// Between and outside them the coverage is constant, and beyond the last one it is zero.
struct IconCanvas::Band {
  struct Range {
    float lo;
    float hi;
  };
  Range ranges[2];
  int count = 1;

  float limit() const { return ranges[count - 1].hi; }
  // Touching the end of a range still counts as constant, because the coverage has levelled off
  // there.
  bool Constant(float lo, float hi) const {
    for (int i = 0; i < count; ++i) {
      if (hi > ranges[i].lo && lo < ranges[i].hi) return false;
    }
    return true;
  }
};

void IconCanvas::CheckPixelSize(int pixelSize) {
  if (pixelSize < 1 || pixelSize > kMaxPixelSize) {
    throw std::invalid_argument("icon size must be between 1 and 4096 pixels");
  }
}

IconCanvas::IconCanvas(int pixelSize)
    : size_(pixelSize), scale_(static_cast<float>(pixelSize) / kDesignSize) {
  // Must run before the buffer is sized, so that a negative size never reaches the size_t casts.
  CheckPixelSize(pixelSize);
  premultiplied_.assign(static_cast<size_t>(pixelSize) * static_cast<size_t>(pixelSize) * 4, 0.f);
}

// A ramp one pixel wide: -0.5 gives full coverage, 0 gives one half, and 0.5 or more gives none.
float IconCanvas::EdgeCoverage(float distancePixels) {
  return Mathf::Clamp01(0.5f - distancePixels);
}

// Source-over compositing. The colour comes in straight, so it is multiplied by its alpha here,
// while the stored pixel is premultiplied already.
void IconCanvas::Blend(float* pixel, const Color& color, float coverage) {
  const float alpha = color.a * coverage;
  if (alpha <= 0.f) return;
  const float keep = 1.f - alpha;
  pixel[0] = color.r * alpha + pixel[0] * keep;
  pixel[1] = color.g * alpha + pixel[1] * keep;
  pixel[2] = color.b * alpha + pixel[2] * keep;
  pixel[3] = alpha + pixel[3] * keep;
}

template <class Shade>
void IconCanvas::Rasterise(const Shape& shape, float marginUnits, const Band& band, Shade shade) {
  // The extra pixel leaves room for the half pixel of anti-aliasing outside the edge. The clamps
  // below cut off whatever falls outside the canvas, which keeps the buffer indices in range.
  const Extent area = shape.bounds().Grown(marginUnits + 1.f / scale_);
  if (area.empty()) return;
  const int x0 = std::clamp(static_cast<int>(std::floor(area.min.x * scale_)), 0, size_);
  const int y0 = std::clamp(static_cast<int>(std::floor(area.min.y * scale_)), 0, size_);
  const int x1 = std::clamp(static_cast<int>(std::ceil(area.max.x * scale_)), 0, size_);
  const int y1 = std::clamp(static_cast<int>(std::ceil(area.max.y * scale_)), 0, size_);
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      RasteriseBlock(shape, band, shade, {tx, ty, std::min(kTile, x1 - tx), std::min(kTile, y1 - ty)});
    }
  }
}

// Quadtree descent: a block the band cannot reach is skipped or shaded with its centre's distance;
// otherwise it splits, down to small blocks evaluated pixel by pixel.
template <class Shade>
void IconCanvas::RasteriseBlock(const Shape& shape, const Band& band, Shade& shade, PixelBlock block) {
  const float unitsPerPixel = 1.f / scale_;
  const float cx = static_cast<float>(block.x) + 0.5f * static_cast<float>(block.width);
  const float cy = static_cast<float>(block.y) + 0.5f * static_cast<float>(block.height);
  // Farthest pixel centre from the block centre, plus a little slack for rounding.
  const auto spanX = static_cast<float>(block.width - 1);
  const auto spanY = static_cast<float>(block.height - 1);
  const float reach = 0.5f * std::sqrt(spanX * spanX + spanY * spanY) + 0.01f;
  const float centerDistance = shape.Distance({cx * unitsPerPixel, cy * unitsPerPixel}) * scale_;
  // A signed distance changes by at most one pixel per pixel moved, so the centre's distance plus
  // or minus reach brackets the whole block. A 32 x 32 tile has a reach of about 21.93; in a plain
  // fill, a centre 23 pixels outside leaves 1.07, past the limit of 0.5, and the tile is skipped.
  if (centerDistance - reach >= band.limit()) return;
  const bool uniform = band.Constant(centerDistance - reach, centerDistance + reach);
  if (!uniform && (block.width > kMinBlock || block.height > kMinBlock)) {
    // The first half takes the odd pixel: 5 splits into 3 and 2. A width of 1 splits into 1 and 0,
    // and the empty parts are dropped below.
    const int halfWidth = (block.width + 1) / 2;
    const int halfHeight = (block.height + 1) / 2;
    const PixelBlock parts[] = {
        {block.x, block.y, halfWidth, halfHeight},
        {block.x + halfWidth, block.y, block.width - halfWidth, halfHeight},
        {block.x, block.y + halfHeight, halfWidth, block.height - halfHeight},
        {block.x + halfWidth, block.y + halfHeight, block.width - halfWidth, block.height - halfHeight},
    };
    for (const PixelBlock& part : parts) {
      if (part.width > 0 && part.height > 0) RasteriseBlock(shape, band, shade, part);
    }
    return;
  }
  // Uniform blocks reuse one distance but still pass each row's own y, so a gradient keeps
  // changing inside them.
  for (int y = block.y; y < block.y + block.height; ++y) {
    const float py = (static_cast<float>(y) + 0.5f) * unitsPerPixel;
    float* pixel =
        &premultiplied_[(static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(block.x)) *
                        4];
    for (int x = block.x; x < block.x + block.width; ++x, pixel += 4) {
      const float distance =
          uniform ? centerDistance
                  : shape.Distance({(static_cast<float>(x) + 0.5f) * unitsPerPixel, py}) * scale_;
      shade(pixel, distance, py);
    }
  }
}

void IconCanvas::Fill(const Shape& shape, const Paint& paint) {
  const Paint resolved = Resolved(paint, shape);
  Rasterise(shape, 0.f, Band{{{-0.5f, 0.5f}}}, [&](float* pixel, float distance, float y) {
    Blend(pixel, ColorAt(resolved, y), EdgeCoverage(distance));
  });
}

void IconCanvas::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float outlineWidth) {
  const Paint resolved = Resolved(paint, shape);
  // At one pixel or less the two edge ramps touch or overlap and share one range. A width of 3
  // pixels gives -0.5 to 0.5 and 2.5 to 3.5.
  const float width = std::max(outlineWidth, 0.f) * scale_;
  // Inside the outline band, clear of both edges, nothing changes either.
  const Band band =
      width > 1.f ? Band{{{-0.5f, 0.5f}, {width - 0.5f, width + 0.5f}}, 2} : Band{{{-0.5f, width + 0.5f}}};
  Rasterise(shape, outlineWidth, band, [&](float* pixel, float distance, float y) {
    // The outline is laid under the whole interior, so the fill's half-covered edge pixels blend
    // with outline colour and not with the background.
    Blend(pixel, outline, EdgeCoverage(distance - width));
    Blend(pixel, ColorAt(resolved, y), EdgeCoverage(distance));
  });
}

void IconCanvas::FillSoft(const Shape& shape, const Paint& paint, float feather) {
  const Paint resolved = Resolved(paint, shape);
  // The half-pixel minimum keeps SoftCoverage from dividing by zero and leaves a ramp at least one
  // pixel wide.
  const float featherPixels = std::max(feather * scale_, 0.5f);
  Rasterise(shape, featherPixels / scale_, Band{{{-featherPixels, featherPixels}}},
            [&](float* pixel, float distance, float y) {
              Blend(pixel, ColorAt(resolved, y), SoftCoverage(distance, featherPixels));
            });
}

// The shadow is blended like any other fill and is not cut out under the shape, so it has to be
// drawn before the shape that casts it.
void IconCanvas::DropShadow(const Shape& shape, Vector2 offset, float blur, Color color) {
  FillSoft(shape.Translated(offset), Paint::Solid(color), blur);
}

Bitmap IconCanvas::ToBitmap() const {
  Bitmap bitmap(size_, size_);
  for (size_t i = 0; i < premultiplied_.size(); i += 4) {
    const float alpha = Mathf::Clamp01(premultiplied_[i + 3]);
    const uint8_t alphaByte = ToByte(alpha);
    // Skipping pixels whose alpha rounds to zero also keeps the division below away from a zero
    // alpha.
    if (alphaByte == 0) continue;
    const float unpremultiply = 1.f / alpha;
    for (size_t c = 0; c < 3; ++c) bitmap.rgba[i + c] = ToByte(premultiplied_[i + c] * unpremultiply);
    bitmap.rgba[i + 3] = alphaByte;
  }
  return bitmap;
}

}  // namespace gw::icons
