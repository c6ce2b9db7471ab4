// A sphere collider of `radius` around `center`; under a non-uniform scale it takes the largest axis.
#pragma once

#include "platform/physics/Collider.h"

namespace gw {

class SphereCollider final : public Collider {
 public:
  static void Fields(FieldList<SphereCollider>& f) {
    f.base<Collider>().field("radius", &SphereCollider::radius);
  }

  float radius = 0.5f;

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Sphere;
    s.radius = radius;
    return s;
  }
};

}  // namespace gw
