// The kind tags the canvas parts carry (Component::kindTag), so that the layout walk and the pointer
// handling, which visit every component of every element each frame, test a number instead of casting.
// A tag names the base class the walk cares about: images and text labels are both graphics.
#pragma once

#include <cstdint>

#include "platform/scene/GameObject.h"

namespace gw {

enum class UiKind : uint8_t { None = 0, RectTransform, Canvas, CanvasGroup, Graphic, Button };

inline UiKind KindOf(const Component& component) {
  return static_cast<UiKind>(component.kindTag());
}

// The first component of the object tagged `kind`, as T (the class that tag stands for); null for none.
template <typename T>
T* FindUiPart(const GameObject& object, UiKind kind) {
  for (const auto& component : object.components()) {
    if (KindOf(*component) == kind) return static_cast<T*>(component.get());
  }
  return nullptr;
}

}  // namespace gw
