// Geometry of partly filled images as axis-aligned quads with matching texture coordinates. A clock
// sweep cannot be drawn exactly with rectangles; it is built from thin horizontal strips.
#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/Image.h"

namespace gw {

class DrawListWriter;

struct FillRequest {
  Rect rect;  // pixels, top-left origin
  Color color;
  std::string_view sprite;
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1.f;  // 0..1
};

void AppendFill(const FillRequest& request, DrawListWriter& out);

}  // namespace gw
