// A capsule collider around `center`: a cylinder with hemispherical caps along one local axis
// (`direction` 0 x, 1 y, 2 z), `height` end to end including the caps (never less than the diameter).
#pragma once

#include "platform/physics/Collider.h"

namespace gw {

class CapsuleCollider final : public Collider {
 public:
  static void Fields(FieldList<CapsuleCollider>& f) {
    f.base<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
  }

  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
};

}  // namespace gw
