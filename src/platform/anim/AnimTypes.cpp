/*
 * Ties the Animator component to its data-file name in the registry.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/data/ComponentRegistry.h"

namespace gw {

void RegisterAnimTypes() {
  RegisterComponent<Animator>("Animator");
}

}  // namespace gw
