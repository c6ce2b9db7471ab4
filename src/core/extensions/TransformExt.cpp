/*
 * Poses transforms and works out facing rotations. The rotation helpers only compute, while the
 * look-away setters pass their result to SetRotation. Overloads taking a target transform reduce
 * it to its world position and forward to the point version, so the direction is worked out in one
 * place for each sense.
 */
#include "core/extensions/TransformExt.h"

#include "platform/scene/World.h"

namespace TessalyExtensionMethods {

using gw::Quaternion;
using gw::Transform;
using gw::Vector3;

void TransformExt::ResetTransform(Transform& t) {
  t.SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
  t.SetLocalScale(Vector3::one());
}

void TransformExt::ResetLocalTransform(Transform& t) {
  t.SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
  t.SetLocalScale(Vector3::one());
}

std::vector<Transform*> TransformExt::GetAllChildren(const Transform& t) {
  return t.children();
}

void TransformExt::DestroyChildren(Transform& transform) {
  // Counting down keeps the remaining indices valid even if a child leaves the list: with three
  // children it visits 2, 1, 0.
  for (int i = transform.childCount() - 1; i >= 0; --i) gw::Destroy(transform.GetChild(i).gameObject());
}

void TransformExt::LookTo(Transform& t, const gw::GameObject& target) {
  t.LookAt(target.transform());
}

Quaternion TransformExt::GetLookAtRotation(const Transform& self, const Vector3& targetPosition) {
  // Target minus self points at the target: from x = 1 to x = 4 the direction is +3.
  return Quaternion::LookRotation(targetPosition - self.position());
}

Quaternion TransformExt::GetLookAtRotation(const Transform& self, const Transform& target) {
  return GetLookAtRotation(self, target.position());
}

void TransformExt::LookAwayFrom(Transform& self, const Transform& target) {
  self.SetRotation(GetLookAwayFromRotation(self, target));
}

void TransformExt::LookAwayFrom(Transform& self, const Vector3& targetPosition) {
  self.SetRotation(GetLookAwayFromRotation(self, targetPosition));
}

Quaternion TransformExt::GetLookAwayFromRotation(const Transform& self, const Vector3& targetPosition) {
  // The operands are swapped compared with GetLookAtRotation, so the same positions give -3 and
  // self faces the opposite way.
  return Quaternion::LookRotation(self.position() - targetPosition);
}

Quaternion TransformExt::GetLookAwayFromRotation(const Transform& self, const Transform& target) {
  return GetLookAwayFromRotation(self, target.position());
}

}  // namespace TessalyExtensionMethods
