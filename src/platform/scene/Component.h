// A component: a piece of data or behaviour attached to one game object. Plain components (Transform,
// colliders, renderers) hold data; behaviours (Behaviour.h) add the per-frame lifecycle.
#pragma once

#include <cstdint>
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
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  const ComponentType& type() const { return *type_; }
  // A number a subsystem gives its own component classes (the canvas parts of the UI) so that walks run
  // every frame tell them apart without dynamic_cast; 0 for every other component.
  uint8_t kindTag() const { return kindTag_; }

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
  void SetKindTag(uint8_t tag) { kindTag_ = tag; }

  // Engine hooks: the object became active or inactive in the hierarchy, and the component is going away.
  virtual void OnHierarchyActivation(bool /*active*/) {}
  virtual void OnComponentDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, kept here: per-frame code reaches it without a hop
  const ComponentType* type_ = nullptr;
  uint8_t kindTag_ = 0;
};

}  // namespace gw
