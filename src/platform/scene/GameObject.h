// A game object: a named node of a scene with a tag, a layer, an active flag, a Transform and a list of
// components. Objects are created and owned by the World; code holds them by reference for immediate use
// and by Ref to keep them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Transform.h"

namespace gw {

class Scene;
class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Creates an object at the root of the active scene.
  static GameObject& Create(std::string name = "GameObject");
  // The first active object with that name (a path such as "Canvas/Panel" is looked up from a root).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  // Where the object is, for messages: its scene's name and its path from a root, "PlayScene/Level/Reds".
  std::string ScenePath() const;
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void SetName(std::string value) { name_ = std::move(value); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string value) { tag_ = std::move(value); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int value) { layer_ = value; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  // Adds a component of a registered type, by its full name; null for an unknown type.
  Component* AddComponent(const ComponentType& type);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The trigger callbacks some component here overrides (TriggerCallback bits), so the physics layer can
  // pass over objects that hear none without walking their components.
  uint8_t triggerCallbacks() const { return triggerCallbacks_; }

 private:
  friend class World;
  friend class Transform;

  GameObject(std::string name, Scene& scene);

  Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
  void PropagateActivation(bool active);
  void SetSceneRecursive(Scene& scene);
  // Visits components of type T in this subtree, depth first; stops when `visit` returns false.
  template <typename T, typename Visit>
  bool WalkDown(bool includeInactive, Visit&& visit) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  uint8_t triggerCallbacks_ = 0;
};

// ---- templates ----

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from gw::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T&>(Attach(std::move(component), ComponentType::Of<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
  }
  return result;
}

template <typename T, typename Visit>
bool GameObject::WalkDown(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) {
      if (!visit(*typed)) return false;
    }
  }
  for (Transform* child : transform_->children()) {
    if (!child->gameObject().WalkDown<T>(includeInactive, visit)) return false;
  }
  return true;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  WalkDown<T>(includeInactive, [&](T& c) {
    found = &c;
    return false;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  WalkDown<T>(includeInactive, [&](T& c) {
    result.push_back(&c);
    return true;
  });
  return result;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) continue;
    if (T* found = go.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> result;
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) continue;
    for (T* c : go.GetComponents<T>()) result.push_back(c);
  }
  return result;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace gw
