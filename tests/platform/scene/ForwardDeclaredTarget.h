// A component type that the handle test only forward-declares, as game headers do with what they hold
// handles to; ForwardDeclaredTarget.cpp is the one file that sees it whole.
#pragma once

#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw

namespace gw::testing {

class ForwardDeclaredTarget;

// Adds the target to `object` and returns a handle to it.
Ref<ForwardDeclaredTarget> AddForwardDeclaredTarget(GameObject& object);
// Points `handle` at the target on `object`, through the field operations loading and injection use;
// false when `object` has none.
bool AssignThroughField(Ref<ForwardDeclaredTarget>& handle, GameObject& object);

}  // namespace gw::testing
