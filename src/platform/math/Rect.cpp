/*
 * Moves edges and runs hit tests through the xMin to yMax accessors, so flipped rectangles are
 * tested by their real bounds.
 */
#include "platform/math/Rect.h"

namespace gw {

void Rect::SetXMin(float value) {
  // Read before x changes, because xMax is derived from x.
  const float oldXMax = xMax();
  x = value;
  width = oldXMax - x;
}

void Rect::SetYMin(float value) {
  const float oldYMax = yMax();
  y = value;
  height = oldYMax - y;
}

bool Rect::Contains(Vector2 point) const {
  return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
  return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace gw
