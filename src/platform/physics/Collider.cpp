/*
 * Keeps a collider's registration in step with its object's activation and destruction, and
 * answers bounds and ray queries from a shape computed afresh on each call. Those queries need no
 * registration, whereas SetEnabled tells the world of a change only while world_ is set.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace gw {

void Collider::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (world_) world_->ColliderChanged();
}

Bounds Collider::bounds() const {
  return ShapeBounds(ComputeWorldShape(*this));
}

Rigidbody* Collider::attachedRigidbody() const {
  return GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const float length = ray.direction.magnitude();
  // Written negated so that a NaN length is refused along with zero.
  if (!(length > 0.f)) return false;
  // Unit length makes the distance one in world units: with direction (0, 0, 2), a surface 6 away
  // would otherwise come out as 3.
  const Ray unit(ray.origin, ray.direction / length);
  float distance = 0.f;
  Vector3 normal;
  if (!RaycastShape(ComputeWorldShape(*this), unit, maxDistance, distance, normal)) return false;
  hit = {const_cast<Collider*>(this), &transform(), unit.GetPoint(distance), normal, distance};
  return true;
}

void Collider::OnHierarchyActivation(bool active) {
  if (!active) {
    if (world_) world_->Unregister(*this, false);
    return;
  }
  // The world_ test prevents a second registration.
  if (!world_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Register(*this);
}

void Collider::OnComponentDestroy() {
  if (world_) world_->Unregister(*this, true);
}

Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace gw
