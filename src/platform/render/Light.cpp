#include "platform/render/Light.h"

#include "platform/math/Quaternion.h"
#include "platform/scene/Transform.h"

namespace gw {

LightSettings Light::settings() const {
  const Color lit = color * intensity;
  return {transform().forward().normalized(), {lit.r, lit.g, lit.b, 1.f}, ambientColor};
}

LightSettings Light::DefaultLight() {
  // A sun high in front, slightly from the left, like a freshly made outdoor scene.
  LightSettings light;
  light.direction = (Quaternion::Euler(50.f, -30.f, 0.f) * Vector3::forward()).normalized();
  return light;
}

}  // namespace gw
