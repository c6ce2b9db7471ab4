/*
 * Marks the owning object persistent on Awake, through two unrelated classes with identical
 * bodies.
 */
#include "core/singleton/DontDestroyOnLoad.h"

#include "platform/scene/World.h"

namespace Tessaly::Core {

void DontDestroyOnLoad::Awake() {
  // The gw:: qualifier is needed: inside the class the bare name means the class itself.
  gw::DontDestroyOnLoad(gameObject());
}

}  // namespace Tessaly::Core

void DontDestroyOnLoad::Awake() {
  gw::DontDestroyOnLoad(gameObject());
}
