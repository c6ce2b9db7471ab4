/*
 * Starts the assigned dust effect on request; with none assigned, it logs a warning naming the
 * object and plays nothing.
 */
#include "fx/vfx/PSControl.h"

#include "platform/log/Debug.h"
#include "platform/render/ParticleSystem.h"

void PSControl::PlayParticleSystem() {
  if (!dustParticleSystem) {
    gw::Debug::LogWarning("PSControl on '" + name() + "' has no dust particle system");
    return;
  }
  dustParticleSystem->Play();
}

void PSControl::Fields(gw::FieldList<PSControl>& f) {
  f.field("dustParticleSystem", &PSControl::dustParticleSystem);
}
