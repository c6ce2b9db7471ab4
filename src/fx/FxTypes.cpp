/*
 * Binds each sound, haptic and effect class to a fixed string, which authored files must spell
 * exactly as here. Behaviours register as components, while the sound container and the clip list
 * register as data assets.
 */
#include "fx/FxTypes.h"

#include "fx/haptics/HapticManager.h"
#include "fx/sound/SFXManager.h"
#include "fx/sound/SoundContainer.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/PSControl.h"
#include "fx/vfx/VfxManager.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"

namespace fx {

void RegisterFxTypes() {
  gw::RegisterComponent<SoundManager>("SoundManager");
  gw::RegisterComponent<SFXManager>("SFXManager");
  gw::RegisterComponent<HapticManager>("HapticManager");
  gw::RegisterComponent<VfxManager>("VfxManager");
  gw::RegisterComponent<PSControl>("PSControl");
  gw::RegisterDataAsset<SoundContainer>("SoundContainer");
  gw::RegisterDataAsset<AudioClipList>("AudioClipList");
}

}  // namespace fx
