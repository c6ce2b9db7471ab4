// A ray: an origin and a unit direction. Cameras make them from screen points; physics casts them.
#pragma once

#include "platform/math/Vector3.h"

namespace gw {

struct Ray {
  Vector3 origin;
  Vector3 direction{0.f, 0.f, 1.f};

  Ray() = default;
  // The direction is normalised, so distances along the ray are world units.
  Ray(const Vector3& originValue, const Vector3& directionValue)
      : origin(originValue), direction(directionValue.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace gw
