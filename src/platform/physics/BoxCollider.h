// A box collider: an oriented box of `size` (full edge lengths, in the object's space) around `center`.
#pragma once

#include "platform/physics/Collider.h"

namespace gw {

class BoxCollider final : public Collider {
 public:
  static void Fields(FieldList<BoxCollider>& f) { f.base<Collider>().field("size", &BoxCollider::size); }

  Vector3 size{1.f, 1.f, 1.f};

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Box;
    s.size = size;
    return s;
  }
};

}  // namespace gw
