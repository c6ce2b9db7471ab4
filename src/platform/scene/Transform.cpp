/*
 * Keeps a tree of local poses and works out world poses on demand. Setters write local values and
 * call MarkDirty, which takes a stamp from a process-wide counter; world setters first convert
 * into the parent's space. Reads go through UpdateWorld, which climbs to the root and recomputes
 * where the newest stamp has changed. SetParent keeps both ends of a link in step, using the
 * scene's root list when there is no parent.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace gw {
namespace {
// An axis divided by zero gives 0 instead of infinity, so a scale flattened on one axis stays
// usable: (6, 4, 5) over (2, 0, 1) is (3, 0, 5).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
  auto div = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return *children_[static_cast<size_t>(index)];
}

// Counts the transform as its own ancestor; SetParent relies on that to refuse parenting an object
// to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    Debug::LogWarning("Cannot parent '" + gameObject().name() + "' under its own descendant '" +
                      parent->gameObject().name() + "'");
    return;
  }
  // Read before any link changes, since these values derive from the old parents.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  GameObject& go = gameObject();
  ++parentChangeCount_;
  if (parent_) {
    parent_->RemoveChild(*this);
  } else {
    go.scene().RemoveRoot(*this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (&parent_->gameObject().scene() != &go.scene()) go.SetSceneRecursive(parent_->gameObject().scene());
  } else {
    go.scene().AddRoot(*this);
  }
  // The new stamp is higher than any taken before, so values cached under the old parent cannot
  // match it, even when the new parent's stamps are older.
  MarkDirty();

  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    // Scale is restored axis by axis: a world scale of 6 under a parent of 2 becomes a local 3. It
    // is written directly, hence the second MarkDirty.
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    MarkDirty();
  }

  // The object's own switch is untouched by the move, but its effective state may differ under the
  // new parent; only a real change is propagated.
  const bool nowActive = go.activeSelf() && (!parent_ || parent_->gameObject().activeInHierarchy());
  if (nowActive != go.activeInHierarchy()) go.PropagateActivation(nowActive);
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : gameObject().scene().roots();
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : gameObject().scene().roots_;
  // Taken out before the index is clamped, so the index counts the other siblings: moving A to 1
  // in A, B, C goes through B, C to B, A, C.
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  const std::string_view head = nameOrPath.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // When the rest of the path is not found under this child, the search goes on with later
    // siblings of the same name.
    if (Transform* found = child->Find(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform& child) {
  std::erase(children_, &child);
}

void Transform::SetLocalPosition(const Vector3& value) {
  localPosition_ = value;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
  localRotation_ = value.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
  localScale_ = value;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  localPosition_ = position;
  localRotation_ = rotation.normalized();
  MarkDirty();
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

void Transform::SetPosition(const Vector3& value) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Multiplies scales axis by axis up the chain and leaves rotations out, so it is only approximate
// where a rotated child sits under an uneven scale.
Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Vector3::Scale(parent_->lossyScale(), localScale_);
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  // Through the parents rather than a matrix inverse, so unscaled hierarchies stay exact.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
  // Scale is undone last because TRS applies it first; an axis with zero scale comes back as 0.
  return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(vector) : vector;
  return SafeDivide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion delta = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
  const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
  SetPosition(point + delta * (position() - point));
  SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 direction = worldPosition - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::MarkDirty() {
  stamp_ = ++changeCount_;
}

// Newest stamp on the way up: the cached world values hold while it is the one they were computed for.
// Moving an object is O(1) this way, however many objects hang below it (a car's model, arrows and
// effects are not walked each time the car moves), and only what is read gets computed.
uint64_t Transform::UpdateWorld() const {
  // This call also brings the parent up to date, which is why its cached fields can be read
  // directly below. With stamps 3 here and 5 above, the values are held for 5; a move above that
  // takes stamp 9 makes 9 the newest and forces a recompute.
  const uint64_t newest = parent_ ? std::max(stamp_, parent_->UpdateWorld()) : stamp_;
  if (newest == computedFor_) return newest;
  if (parent_) {
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
    localToWorld_ = parent_->localToWorld_ * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    worldPosition_ = localPosition_;
    localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  }
  computedFor_ = newest;
  return newest;
}

}  // namespace gw
