// The base of every collider: a shape placed at `center` in its object's space, following the object's
// world pose and scale. A trigger collider reports overlaps to the behaviours of both objects
// (OnTriggerEnter/Stay/Exit) and stops nothing; a solid collider blocks rigid bodies. A disabled collider,
// or one on an inactive object, takes part in nothing: no queries, no triggers, no contacts.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gw {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

class Collider : public Component {
 public:
  static void Fields(FieldList<Collider>& f) {
    f.field("enabled", &Collider::enabled_);
    f.field("isTrigger", &Collider::isTrigger);
    f.field("center", &Collider::center);
  }

  Vector3 center;
  bool isTrigger = false;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);

  // The world-space box around the collider as placed now (also while disabled).
  Bounds bounds() const;
  // The rigid body this collider moves with: the nearest one on its object or a parent; null for none.
  Rigidbody* attachedRigidbody() const;
  // A ray against this collider alone (enabled or not); a ray that starts inside it does not hit it.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // The shape in the object's own space, before scale and without `center`.
  virtual ColliderShape shape() const = 0;

 protected:
  Collider() = default;

 private:
  friend class PhysicsWorld;

  void OnHierarchyActivation(bool active) override;
  void OnComponentDestroy() override;

  bool enabled_ = true;
  PhysicsWorld* world_ = nullptr;     // the world it is registered with, while its object is active
  ColliderRecord* record_ = nullptr;  // its entry there
};

}  // namespace gw
