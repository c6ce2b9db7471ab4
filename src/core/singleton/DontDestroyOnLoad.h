// Behaviours that keep their scene object (its whole root) alive across scene loads. Two of them exist
// side by side and act the same: Tessaly::Core::DontDestroyOnLoad from the core package and the older
// global-namespace DontDestroyOnLoad that scenes still reference.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Core {

class DontDestroyOnLoad : public gw::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Tessaly::Core

class DontDestroyOnLoad : public gw::Behaviour {
 protected:
  void Awake() override;
};
