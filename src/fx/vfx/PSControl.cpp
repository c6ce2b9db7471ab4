#include "fx/vfx/PSControl.h"

#include "platform/log/Debug.h"

void PSControl::PlayParticleSystem() {
  if (!dustParticleSystem) {
    gw::Debug::LogWarning("PSControl on '" + name() + "' has no dust particle system");
    return;
  }
  dustParticleSystem->Play();
}
