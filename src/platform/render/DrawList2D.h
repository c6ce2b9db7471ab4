// Screen-space drawing for the UI canvas: textured, tinted quads in pixels (origin top-left, y down),
// drawn in order after the 3D scene with alpha blending. The canvas builds the list without any
// graphics API; the GL renderer draws it. An empty sprite name draws a plain colour.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/SpriteName.h"

namespace gw {

struct Quad2D {
  Rect rect;                      // pixels, top-left origin
  Rect uv{0.f, 0.f, 1.f, 1.f};    // part of the sprite, 0..1, top-left origin
  Color color = Color::white();   // multiplies the sprite
  SpriteName sprite;              // SpriteLibrary name; empty for a plain colour
  Rect clip{0.f, 0.f, 0.f, 0.f};  // scissor in pixels; zero size means none
};

struct DrawList2D {
  // Plain values (the sprite names own no storage): rebuilding the list each frame in the same vector
  // allocates nothing once it has held its longest frame.
  std::vector<Quad2D> quads;
  void Clear() { quads.clear(); }
  void Add(Quad2D quad) { quads.push_back(std::move(quad)); }
};

}  // namespace gw
