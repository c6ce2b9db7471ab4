/*
 * Sets a material colour by shader-style property name; matching is exact and case-sensitive, and
 * two names share the albedo.
 */
#include "platform/render/Material.h"

namespace gw {

bool Material::SetColor(std::string_view property, Color value) {
  if (property == "_Color" || property == "_BaseColor") {
    color = value;
    return true;
  }
  if (property == "_EmissionColor") {
    emission = value;
    return true;
  }
  return false;
}

}  // namespace gw
