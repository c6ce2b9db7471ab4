// The position, rotation and scale of a game object, and its place in the hierarchy (parent, ordered
// children). Local values are stored; world values are derived through the parents when read and cached
// until something above them moves.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace gw {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  Transform() = default;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // A direct child by name, or a descendant by a path of names such as "Arm/Lamp"; null when absent.
  Transform* Find(std::string_view nameOrPath) const;
  void DetachChildren();

  // Local pose.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& value);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& value);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& value);
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& value);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& value);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 lossyScale() const;
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

  // Conversions between local and world space.
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  // Motion helpers.
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  // Counts pose and parent changes of every transform, so caches (physics) can tell nothing moved.
  static uint64_t changeCount() { return changeCount_; }
  // Counts parent changes of every transform, so caches of what lies above an object can tell they hold.
  static uint64_t parentChangeCount() { return parentChangeCount_; }

 private:
  friend class GameObject;
  friend class World;

  void MarkDirty();
  uint64_t UpdateWorld() const;  // the stamp the world values are now computed for
  void RemoveChild(Transform& child);

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // Each change takes a new, higher stamp; world values hold while the newest stamp of this transform and
  // its parents is the one they were computed for (a change above raises it, so nothing is pushed down).
  uint64_t stamp_ = 0;
  mutable uint64_t computedFor_ = UINT64_MAX;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Matrix4x4 localToWorld_;

  static inline uint64_t changeCount_ = 0;
  static inline uint64_t parentChangeCount_ = 0;
};

}  // namespace gw
