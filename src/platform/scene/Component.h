// A component: a piece of data or behaviour attached to one game object. Plain components (Transform,
// colliders, renderers) hold data; behaviours (Behaviour.h) add the per-frame lifecycle.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace gw {

class GameObject;
class Transform;
struct ComponentType;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  const ComponentType& type() const { return *type_; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

  // Engine hooks: the object became active or inactive in the hierarchy, and the component is going away.
  virtual void OnHierarchyActivation(bool /*active*/) {}
  virtual void OnComponentDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
};

}  // namespace gw
