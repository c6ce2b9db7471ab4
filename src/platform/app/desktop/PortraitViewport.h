// Where the game draws in the desktop window: the whole window while it is portrait or nearly so, and a
// centred portrait column with bars on either side once the window is wider than a tablet (3 : 4). The
// game's screens are laid out for a phone held upright; a wide window would cut the menus off at the top
// and bottom.
#pragma once

namespace gw {

struct PortraitViewport {
  int left = 0;  // pixels from the window's left edge
  int width = 0;
  int height = 0;
};

inline constexpr int kWidestAspectWidth = 3;
inline constexpr int kWidestAspectHeight = 4;

// The viewport for a drawable of `pixelWidth` x `pixelHeight` pixels.
PortraitViewport FitPortrait(int pixelWidth, int pixelHeight);

}  // namespace gw
