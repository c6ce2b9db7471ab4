/*
 * Turns a fill request into textured quads and hands them to the draw list writer. AppendFill
 * clamps the amount, draws an empty or full image at once, and otherwise passes the request to the
 * horizontal, vertical or radial helper. The radial path builds one or two convex wedges in a
 * centred square and slices them into strips. AppendSliced works apart from these, cutting a three
 * by three grid against the visible part of the rect. Throughout, pixels and texture coordinates
 * are cut by the same fractions, so a partial image is uncovered rather than squeezed.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/math/Vector2.h"
#include "platform/ui/DrawListWriter.h"

namespace gw {
namespace {

constexpr float kFullUv = 1.f;
// Strips span the full height of the square for each wedge, so a sweep beyond 180 degrees can cost
// up to 48 quads.
constexpr int kStripsPerHalf = 24;

// Expects an amount already clamped by AppendFill. At 0.25 from the right, a rect 200 wide starts
// 150 pixels further in and samples u from 0.75 to 1.
void AppendHorizontal(const FillRequest& r, DrawListWriter& out) {
  const float width = r.rect.width * r.amount;
  const bool fromRight = r.origin == Image::kOriginRight;
  const float x = fromRight ? r.rect.x + r.rect.width - width : r.rect.x;
  const float u = fromRight ? kFullUv - r.amount : 0.f;
  out.Add(Rect(x, r.rect.y, width, r.rect.height), Rect(u, 0.f, r.amount, kFullUv), r.color, r.sprite);
}

// Screen and texture space both grow downwards, so "from the bottom" is the lower end of the rect.
void AppendVertical(const FillRequest& r, DrawListWriter& out) {
  const float height = r.rect.height * r.amount;
  const bool fromTop = r.origin == Image::kOriginTop;
  // At 0.25 from the bottom, a rect 80 high keeps its lowest 20 pixels: y moves down by 60 and v
  // starts at 0.75.
  const float y = fromTop ? r.rect.y : r.rect.y + r.rect.height - height;
  const float v = fromTop ? 0.f : kFullUv - r.amount;
  out.Add(Rect(r.rect.x, y, r.rect.width, height), Rect(0.f, v, kFullUv, r.amount), r.color, r.sprite);
}

// ---- the clock sweep, worked out in a centred square [-1, 1]^2 with y up ----

float Wrap360(float degrees) {
  // fmod keeps the sign of its first argument, so -45 stays -45 and needs the extra turn to become
  // 315.
  const float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0.f ? wrapped + 360.f : wrapped;
}

// Dividing by the larger component stretches the unit direction until it meets the square's edge:
// 30 degrees gives (0.866, 0.5), then (1, 0.577). Sine and cosine are not both zero, so the
// divisor stays above about 0.7.
Vector2 OnSquare(float degrees) {
  const float radians = degrees * 3.14159265358979f / 180.f;
  const Vector2 dir{std::cos(radians), std::sin(radians)};
  return dir / std::max(std::abs(dir.x), std::abs(dir.y));
}

// Angles run counter-clockwise from the right, with y up. An origin outside 1 to 3 counts as the
// bottom.
float StartAngle(int origin) {
  switch (origin) {
    case 1:
      return 0.f;  // right
    case 2:
      return 90.f;  // top
    case 3:
      return 180.f;  // left
    default:
      return -90.f;  // bottom
  }
}

// A wedge of at most 180 degrees cut from the square: a convex polygon.
struct Wedge {
  // Five are enough: the centre, the two ends of the sweep and at most two corners, as corners lie
  // 90 degrees apart and those at the very ends are left out.
  std::array<Vector2, 5> points;
  int count = 0;
};

// `span` must not exceed 180, and `direction` is 1 for counter-clockwise or -1 for clockwise.
// Starting at 90 with span 135 clockwise gives the centre, (0, 1), the corner (1, 1) and the end
// (1, -1).
Wedge MakeWedge(float start, float span, float direction) {
  Wedge w;
  w.points[w.count++] = Vector2::zero();
  w.points[w.count++] = OnSquare(start);
  std::array<float, 4> offsets{};
  int corners = 0;
  for (int k = 0; k < 4; ++k) {
    const float corner = 45.f + 90.f * static_cast<float>(k);
    // Measured along the sweep, so one comparison with `span` serves both directions.
    const float offset = Wrap360(direction > 0.f ? corner - start : start - corner);
    // Strict on both sides: a corner exactly at the start or end is already a point of the wedge.
    if (offset > 0.f && offset < span) offsets[static_cast<size_t>(corners++)] = offset;
  }
  // An insertion sort: GCC 12 at -O3 warns falsely about std::sort on this short array.
  for (int i = 1; i < corners; ++i) {
    // The outline needs its corners in sweep order, and the loop above may find them out of order:
    // clockwise from the bottom over 180 degrees it meets offset 135 before 45.
    for (int j = i; j > 0 && offsets[static_cast<size_t>(j - 1)] > offsets[static_cast<size_t>(j)]; --j)
      std::swap(offsets[static_cast<size_t>(j - 1)], offsets[static_cast<size_t>(j)]);
  }
  for (int i = 0; i < corners; ++i)
    w.points[w.count++] = OnSquare(start + direction * offsets[static_cast<size_t>(i)]);
  w.points[w.count++] = OnSquare(start + direction * span);
  return w;
}

// The wedge's extent along the horizontal line at `y`; false when the line misses it.
bool SpanAt(const Wedge& w, float y, float& xMin, float& xMax) {
  xMin = INFINITY;
  xMax = -INFINITY;
  for (int i = 0; i < w.count; ++i) {
    const Vector2 p = w.points[static_cast<size_t>(i)];
    const Vector2 q = w.points[static_cast<size_t>((i + 1) % w.count)];
    // A positive product puts both ends on the same side of the line. Zero means an end touches
    // it, which counts as a crossing.
    if ((p.y - y) * (q.y - y) > 0.f) continue;
    // An edge lying on the line contributes both its ends; the interpolation below would divide by
    // zero.
    if (p.y == q.y) {
      xMin = std::min({xMin, p.x, q.x});
      xMax = std::max({xMax, p.x, q.x});
      continue;
    }
    const float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
  }
  // False for a line that misses, where the infinities remain, and for one that touches a single
  // point. One span describes the whole crossing only because the wedge is convex.
  return xMax > xMin;
}

// Each strip takes the wedge's width at its middle height, so slanted edges become small steps.
// Strips run from the bottom up.
void AppendWedge(const FillRequest& r, const Wedge& w, DrawListWriter& out) {
  const float step = 2.f / static_cast<float>(kStripsPerHalf);
  for (int i = 0; i < kStripsPerHalf; ++i) {
    const float y0 = -1.f + step * static_cast<float>(i);
    const float y1 = y0 + step;
    float x0 = 0.f;
    float x1 = 0.f;
    if (!SpanAt(w, (y0 + y1) * 0.5f, x0, x1)) continue;
    // Square coordinates to 0..1 with y down, for both the rect and the texture.
    const float u0 = (x0 + 1.f) * 0.5f;
    const float u1 = (x1 + 1.f) * 0.5f;
    // The top strip has y1 = 1 and so vTop = 0; the bottom one has vTop of about 0.958, which is
    // 23/24.
    const float vTop = 1.f - (y1 + 1.f) * 0.5f;
    const float vHeight = step * 0.5f;
    const Rect pixels(r.rect.x + u0 * r.rect.width, r.rect.y + vTop * r.rect.height, (u1 - u0) * r.rect.width,
                      vHeight * r.rect.height);
    out.Add(pixels, Rect(u0, vTop, u1 - u0, vHeight), r.color, r.sprite);
  }
}

// A sweep over 180 degrees would not be convex, so it is split. Amount 0.75 clockwise from the top
// gives a wedge from 90 to -90 and a second from -90 to -180.
void AppendRadial(const FillRequest& r, DrawListWriter& out) {
  const float direction = r.clockwise ? -1.f : 1.f;
  const float start = StartAngle(r.origin);
  const float sweep = 360.f * r.amount;
  const float first = std::min(sweep, 180.f);
  AppendWedge(r, MakeWedge(start, first, direction), out);
  if (sweep > first) AppendWedge(r, MakeWedge(start + direction * first, sweep - first, direction), out);
}

// The part of the rect a Horizontal or Vertical fill of `amount` shows; the whole rect otherwise.
Rect FilledPart(const FillRequest& r, float amount) {
  Rect part = r.rect;
  if (r.method == FillMethod::Horizontal) {
    part.width = r.rect.width * amount;
    if (r.origin == Image::kOriginRight) part.x = r.rect.xMax() - part.width;
  } else if (r.method == FillMethod::Vertical) {
    part.height = r.rect.height * amount;
    // Any origin other than top keeps the lower end, as in AppendVertical.
    if (r.origin != Image::kOriginTop) part.y = r.rect.yMax() - part.height;
  }
  return part;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void AppendFill(const FillRequest& request, DrawListWriter& out) {
  FillRequest r = request;
  r.amount = std::clamp(r.amount, 0.f, 1.f);
  if (r.amount <= 0.f) return;
  // A full image takes one quad whatever the method, sparing a radial one its strips.
  if (r.amount >= 1.f) {
    out.Add(r.rect, Rect(0.f, 0.f, kFullUv, kFullUv), r.color, r.sprite);
    return;
  }
  switch (r.method) {
    case FillMethod::Horizontal:
      return AppendHorizontal(r, out);
    case FillMethod::Vertical:
      return AppendVertical(r, out);
    case FillMethod::Radial360:
      return AppendRadial(r, out);
  }
}

void AppendSliced(const FillRequest& request, float cornerPixels, float border, DrawListWriter& out) {
  const Rect& r = request.rect;
  const float amount = std::clamp(request.amount, 0.f, 1.f);
  // Also keeps the upper limits of the corner clamps below from being negative, which std::clamp
  // requires.
  if (r.width <= 0.f || r.height <= 0.f || amount <= 0.f) return;
  const float b = std::clamp(border, 0.f, 0.5f);
  // Each axis is limited by itself: 40 pixel corners on a rect 60 wide and 200 high become 30 wide
  // and 40 high, leaving no middle column.
  const float cx = std::clamp(cornerPixels, 0.f, r.width * 0.5f);
  const float cy = std::clamp(cornerPixels, 0.f, r.height * 0.5f);
  const std::array<float, 4> xs{r.x, r.x + cx, r.xMax() - cx, r.xMax()};
  const std::array<float, 4> ys{r.y, r.y + cy, r.yMax() - cy, r.yMax()};
  const std::array<float, 4> uvs{0.f, b, kFullUv - b, kFullUv};
  const Rect shown = FilledPart(request, amount);
  for (size_t row = 0; row < 3; ++row) {
    const float y0 = std::max(ys[row], shown.y);
    const float y1 = std::min(ys[row + 1], shown.yMax());
    // Skips rows cut away by the fill and rows without height, so the division by cellHeight does
    // not meet zero. Columns are treated likewise.
    if (y1 <= y0) continue;
    const float cellHeight = ys[row + 1] - ys[row];
    const float v0 = Lerp(uvs[row], uvs[row + 1], (y0 - ys[row]) / cellHeight);
    const float v1 = Lerp(uvs[row], uvs[row + 1], (y1 - ys[row]) / cellHeight);
    for (size_t column = 0; column < 3; ++column) {
      const float x0 = std::max(xs[column], shown.x);
      const float x1 = std::min(xs[column + 1], shown.xMax());
      if (x1 <= x0) continue;
      const float cellWidth = xs[column + 1] - xs[column];
      // A cell cut by the fill gets an equally cut texture range. With width 200, corners 40,
      // border 0.25 and half filled from the left, the middle column runs from 40 to 160 but stops
      // at 100, so u1 is 0.5.
      const float u0 = Lerp(uvs[column], uvs[column + 1], (x0 - xs[column]) / cellWidth);
      const float u1 = Lerp(uvs[column], uvs[column + 1], (x1 - xs[column]) / cellWidth);
      out.Add(Rect(x0, y0, x1 - x0, y1 - y0), Rect(u0, v0, u1 - u0, v1 - v0), request.color, request.sprite);
    }
  }
}

}  // namespace gw
