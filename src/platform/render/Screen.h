// The size of the game's drawing surface in pixels. The window app sets it whenever the window changes
// size; cameras read it for their aspect ratio and screen conversions. Headless runs keep the portrait
// phone default of 540x960.
#pragma once

namespace gw {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width() { return width_; }
  static int height() { return height_; }
  // Sizes below one pixel are raised to one, so aspect ratios stay finite.
  static void SetSize(int widthPx, int heightPx) {
    width_ = widthPx < 1 ? 1 : widthPx;
    height_ = heightPx < 1 ? 1 : heightPx;
  }

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
};

}  // namespace gw
