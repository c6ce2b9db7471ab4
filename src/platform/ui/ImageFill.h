// Geometry of partly filled and nine-sliced images as axis-aligned quads with matching texture
// coordinates. A clock sweep cannot be drawn exactly with rectangles; it is built from thin horizontal
// strips.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/SpriteName.h"
#include "platform/ui/Image.h"

namespace gw {

class DrawListWriter;

struct FillRequest {
  Rect rect;  // pixels, top-left origin
  Color color;
  SpriteName sprite;
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1.f;  // 0..1
};

void AppendFill(const FillRequest& request, DrawListWriter& out);

// Nine quads: corners of `cornerPixels` (at most half of each side of the rect) showing the outer
// `border` of the texture on each side, edges stretched along one axis, the middle along both. The
// request's amount cuts them like a Horizontal or Vertical fill; a Radial360 request draws them whole.
void AppendSliced(const FillRequest& request, float cornerPixels, float border, DrawListWriter& out);

}  // namespace gw
