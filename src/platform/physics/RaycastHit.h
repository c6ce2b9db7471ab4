// What a ray cast reports about one hit: the collider, its object's transform, the world point and
// surface normal there, and the distance from the ray's origin.
#pragma once

#include "platform/math/Vector3.h"

namespace gw {

class Collider;
class Transform;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.f;

  Rigidbody* rigidbody() const;
};

}  // namespace gw
