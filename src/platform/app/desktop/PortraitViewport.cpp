/*
 * Caps the drawing width at 3 : 4 of the height and centres the column.
 */
#include "platform/app/desktop/PortraitViewport.h"

namespace gw {

PortraitViewport FitPortrait(int pixelWidth, int pixelHeight) {
  // A 1920 x 1080 drawable gives 810 here, and a left edge of 555. The product is taken in long
  // long so it cannot overflow int.
  const long long widest = static_cast<long long>(pixelHeight) * kWidestAspectWidth / kWidestAspectHeight;
  if (pixelHeight <= 0 || pixelWidth <= widest) return {0, pixelWidth, pixelHeight};
  const int width = static_cast<int>(widest);
  return {(pixelWidth - width) / 2, width, pixelHeight};
}

}  // namespace gw
