// Transform helpers: resetting a pose, listing and destroying direct children, component checks, and
// look-at / look-away rotations worked out in world space.
#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace gw {
class GameObject;
class Transform;
struct Vector3;
}  // namespace gw

namespace TessalyExtensionMethods {

struct TransformExt {
  TransformExt() = delete;

  // World position zero and rotation identity (set together), then local scale one.
  static void ResetTransform(gw::Transform& t);
  static void ResetLocalTransform(gw::Transform& t);

  template <typename T>
  static bool HasComponent(const gw::Transform& t) {
    return t.gameObject().GetComponent<T>() != nullptr;
  }

  // Direct children in child order.
  static std::vector<gw::Transform*> GetAllChildren(const gw::Transform& t);
  // Destroys every direct child's object, last child first; the objects go at the end of the frame.
  static void DestroyChildren(gw::Transform& transform);

  static void LookTo(gw::Transform& t, const gw::GameObject& target);
  static gw::Quaternion GetLookAtRotation(const gw::Transform& self, const gw::Vector3& targetPosition);
  static gw::Quaternion GetLookAtRotation(const gw::Transform& self, const gw::Transform& target);

  static void LookAwayFrom(gw::Transform& self, const gw::Transform& target);
  static void LookAwayFrom(gw::Transform& self, const gw::Vector3& targetPosition);
  static gw::Quaternion GetLookAwayFromRotation(const gw::Transform& self, const gw::Vector3& targetPosition);
  static gw::Quaternion GetLookAwayFromRotation(const gw::Transform& self, const gw::Transform& target);
};

}  // namespace TessalyExtensionMethods
