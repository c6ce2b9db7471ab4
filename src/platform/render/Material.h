// A material: how a surface looks under the one directional light. Materials are plain values, so a
// renderer's slots are swapped by assignment and fading an object is a tween of `color.a`. A
// material is drawn with alpha blending (after the opaque ones, back to front) when it is marked
// transparent or its alpha is below one.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Fields.h"

namespace gw {

struct Material {
  static void Fields(FieldList<Material>& f) {
    f.field("name", &Material::name);
    f.field("color", &Material::color);
    f.field("emission", &Material::emission);
    f.field("transparent", &Material::transparent);
    f.field("unlit", &Material::unlit);
  }

  std::string name;                 // for logs and shared look-ups; not used for drawing
  Color color = Color::white();     // albedo; alpha is the opacity
  Color emission = Color::black();  // added after lighting (rgb); glowing lamps, brake lights
  bool transparent = false;
  bool unlit = false;  // colour as is, ignoring the light

  bool isTransparent() const { return transparent || color.a < 0.999f; }

  // Shader-style colour properties: "_Color" (also "_BaseColor") and "_EmissionColor"; false for
  // any other name, which leaves the material unchanged.
  bool SetColor(std::string_view property, Color value);

  friend bool operator==(const Material& a, const Material& b) {
    return a.name == b.name && a.color == b.color && a.emission == b.emission &&
           a.transparent == b.transparent && a.unlit == b.unlit;
  }
};

}  // namespace gw
