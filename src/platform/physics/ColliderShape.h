// A collider's shape in its own object's space, before the object's scale: what BoxCollider,
// SphereCollider and CapsuleCollider describe, in one small value the physics world can compare and build
// from.
#pragma once

#include "platform/math/Vector3.h"

namespace gw {

enum class ColliderShapeKind { Box, Sphere, Capsule };

struct ColliderShape {
  ColliderShapeKind kind = ColliderShapeKind::Box;
  Vector3 size{1.f, 1.f, 1.f};  // box: full edge lengths
  float radius = 0.5f;          // sphere and capsule
  float height = 2.f;           // capsule: end to end, caps included
  int direction = 1;            // capsule axis: 0 x, 1 y, 2 z

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace gw
