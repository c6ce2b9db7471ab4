// Component types by the names data files use. Every component type is known by its full C++ name once it
// has been used (ComponentType::Of); game code calls RegisterComponent<T>() at start-up so that files can
// name types nothing has touched yet, optionally under a short alias ("Wheel" for "gw::traffic::Wheel").
#pragma once

#include <string_view>
#include <type_traits>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"

namespace gw {

// Adds a short name for a type; an alias that already names another type is a std::logic_error.
void AddComponentAlias(std::string_view alias, const ComponentType& type);

// The type an alias or a full name stands for, or null.
const ComponentType* FindComponentType(std::string_view name);

template <typename T>
const ComponentType& RegisterComponent(std::string_view alias = {}) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from gw::Component");
  const ComponentType& type = ComponentType::Of<T>();
  if (!alias.empty()) AddComponentAlias(alias, type);
  return type;
}

}  // namespace gw
