/*
 * Defines the component behind the forward-declared handle type, adds it to objects and points
 * existing handles at it.
 */
#include "ForwardDeclaredTarget.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace gw::testing {

class ForwardDeclaredTarget : public Behaviour {};

Ref<ForwardDeclaredTarget> AddForwardDeclaredTarget(GameObject& object) {
  return object.AddComponent<ForwardDeclaredTarget>();
}

bool AssignThroughField(Ref<ForwardDeclaredTarget>& handle, GameObject& object) {
  TypedRefAccess access(handle);
  for (const auto& component : object.components()) {
    // Assign refuses a component of another type, so the search moves on to the next one.
    if (access.Assign(component.get())) return true;
  }
  return false;
}

}  // namespace gw::testing
