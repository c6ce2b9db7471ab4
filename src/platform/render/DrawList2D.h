// Screen-space drawing for the UI canvas: textured, tinted quads in pixels (origin top-left, y down),
// drawn in order after the 3D scene with alpha blending. The canvas builds the list without any
// graphics API; the GL renderer draws it. An empty sprite name draws a plain colour.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace gw {

struct Quad2D {
  Rect rect;                      // pixels, top-left origin
  Rect uv{0.f, 0.f, 1.f, 1.f};    // part of the sprite, 0..1, top-left origin
  Color color = Color::white();   // multiplies the sprite
  std::string sprite;             // SpriteLibrary name; empty for a plain colour
  Rect clip{0.f, 0.f, 0.f, 0.f};  // scissor in pixels; zero size means none
};

struct DrawList2D {
  std::vector<Quad2D> quads;
  // Quads a shorter frame dropped, kept with their sprite names' storage for the next longer frame
  // (DrawListWriter), so rebuilding the list each frame allocates nothing once it has grown.
  std::vector<Quad2D> spare;
  void Clear() { quads.clear(); }
  void Add(Quad2D quad) { quads.push_back(std::move(quad)); }
};

}  // namespace gw
