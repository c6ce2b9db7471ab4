// A picture in memory: 8-bit RGBA pixels, rows from the top. Icons, rasterised text and screenshots
// are bitmaps; the renderer uploads them as textures.
#pragma once

#include <cstdint>
#include <vector>

namespace gw {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* pixel(int x, int y) {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
  const uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
};

}  // namespace gw
