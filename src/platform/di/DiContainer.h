// Dependency injection: instance bindings by type in single scope (every injection of a type receives the
// one bound object), and field injection through the field declarations (fields declared with
// `f.inject(...)`). A container may have a parent whose bindings it falls back to, so a scene's container
// sees the application's data assets. Instantiating a template through the container fills every
// injected field of the new tree before any of it wakes.
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace gw {

class DiContainer final : public Object {
 public:
  explicit DiContainer(const DiContainer* parent = nullptr);

  template <typename T>
  void BindInstance(T& instance) {
    BindInstance(typeid(T), instance);
  }
  void BindInstance(const std::type_info& type, Object& instance);
  bool HasBinding(const std::type_info& type) const { return Resolve(type) != nullptr; }
  // The types bound in this container, in the order they were first bound.
  const std::vector<std::type_index>& boundTypes() const { return order_; }

  // The bound object, or null when neither this container nor its parents bind the type.
  Object* Resolve(const std::type_info& type) const;
  template <typename T>
  T* Resolve() const {
    return dynamic_cast<T*>(Resolve(typeid(T)));
  }

  // Fills the component's injected fields; returns one line per field whose type has no binding, naming
  // the class and the field.
  std::vector<std::string> Inject(Component& component) const;
  // Injects every component of the tree, inactive ones included.
  std::vector<std::string> InjectTree(GameObject& root) const;
  // Instantiates with injection: the copy's injected fields are filled before its Awake runs. Missing
  // bindings are reported as error lines.
  GameObject& InstantiatePrefab(const GameObject& original, Transform* parent = nullptr) const;

 private:
  const DiContainer* parent_;
  std::unordered_map<std::type_index, Ref<Object>> bindings_;
  std::vector<std::type_index> order_;
};

}  // namespace gw
