// Builders for the objects a test lays out in code: a named child under a parent, keeping its local pose
// as set (as a scene file places it), and an object made inactive, so a test can wire a behaviour's fields
// before the behaviour wakes and then activate it, as a scene does on load.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace gw::testing {

inline GameObject& Child(const char* name, Transform& parent) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent, false);
  return object;
}

inline GameObject& Inactive(const char* name) {
  GameObject& object = GameObject::Create(name);
  object.SetActive(false);
  return object;
}

}  // namespace gw::testing
