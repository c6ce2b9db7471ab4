// Run-time description of a component type: its full name, how to make one, and how to visit and copy its
// declared fields. Built once per type the first time the type is used, and registered by name so data
// files can name component types.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"

namespace gw {

class Behaviour;
class Collider;
class Component;

// The trigger callbacks a behaviour type overrides, as bits of ComponentType::triggerCallbacks.
enum TriggerCallback : uint8_t { kTriggerEnter = 1, kTriggerStay = 2, kTriggerExit = 4 };

// The per-frame callbacks a behaviour type overrides, as bits of ComponentType::frameCallbacks.
enum FrameCallback : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

// Full C++ name of a type, namespaces included ("Managers::EventManager").
std::string DemangledTypeName(const std::type_info& type);

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::function<void(Component&, FieldVisitor&)> visitFields;
  std::function<void(Component&, const Component&)> copyFields;
  std::vector<NamedMethod> methods;
  // Scene services (managers) are bound by their type in the scene's injection context.
  bool sceneService = false;
  // The trigger callbacks the type overrides (TriggerCallback bits); the physics world calls only those.
  uint8_t triggerCallbacks = 0;
  // The frame callbacks the type overrides (FrameCallback bits); the world's phases call only those.
  uint8_t frameCallbacks = 0;

  const NamedMethod* FindMethod(std::string_view methodName) const;

  template <typename T>
  static const ComponentType& Of();

  // A registered type by its full name, or null.
  static const ComponentType* Find(std::string_view name);

 private:
  static const ComponentType& Register(ComponentType type);
};

template <typename T>
concept DeclaresSceneService = requires {
  T::kSceneService;
};

template <typename T>
std::unique_ptr<Component> CreateComponent() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return std::make_unique<T>();
  } else {
    return nullptr;
  }
}

// A callback counts as overridden unless the type visibly inherits Behaviour's own: one declared out of
// reach (protected or private) counts as overridden.
template <typename T>
constexpr uint8_t TriggerCallbacksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    using Inherited = void (Behaviour::*)(Collider&);
    uint8_t bits = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Inherited>; })
      bits |= kTriggerEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Inherited>; })
      bits |= kTriggerStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Inherited>; })
      bits |= kTriggerExit;
    return bits;
  }
}

// Likewise for the frame callbacks.
template <typename T>
constexpr uint8_t FrameCallbacksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    using Inherited = void (Behaviour::*)();
    uint8_t bits = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; }) bits |= kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; })
      bits |= kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; })
      bits |= kFixedUpdate;
    return bits;
  }
}

template <typename T>
std::vector<NamedMethod> DeclaredMethods() {
  MethodList<T> list;
  if constexpr (HasMethods<T>) T::Methods(list);
  return list.methods();
}

template <typename T>
const ComponentType& ComponentType::Of() {
  static const ComponentType& type = Register(ComponentType{
      DemangledTypeName(typeid(T)), &CreateComponent<T>,
      [](Component& c, FieldVisitor& v) { FieldList<T>::VisitAll(static_cast<T&>(c), v); },
      [](Component& dst, const Component& src) {
        FieldList<T>::CopyAll(static_cast<T&>(dst), static_cast<const T&>(src));
      },
      DeclaredMethods<T>(), DeclaresSceneService<T>, TriggerCallbacksOf<T>(), FrameCallbacksOf<T>()});
  return type;
}

}  // namespace gw
