// Draws a picture from SpriteLibrary as a quad in the world: `size` world units on the object's local
// XY plane (scaled by its transform), centred on it and facing -z, or turned to face the camera when
// `billboard` is set. Always alpha blended, after the opaque meshes. An empty sprite name draws a
// plain `color` quad; a name SpriteLibrary does not know draws nothing (the renderer warns once).
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace gw {

class SpriteRenderer : public Renderer {
 public:
  static void Fields(FieldList<SpriteRenderer>& f) {
    f.base<Renderer>();
    f.field("sprite", &SpriteRenderer::sprite);
    f.field("color", &SpriteRenderer::color);
    f.field("size", &SpriteRenderer::size);
    f.field("billboard", &SpriteRenderer::billboard);
  }

  std::string sprite;
  Color color = Color::white();
  Vector2 size{1.f, 1.f};
  bool billboard = false;
};

}  // namespace gw
