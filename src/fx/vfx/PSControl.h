// Plays a dust particle system when an authored event (an animation or a trigger) asks for it.
#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/MethodList.h"

class PSControl : public gw::Behaviour {
 public:
  gw::Ref<gw::ParticleSystem> dustParticleSystem;

  static void Fields(gw::FieldList<PSControl>& f) {
    f.field("dustParticleSystem", &PSControl::dustParticleSystem);
  }
  static void Methods(gw::MethodList<PSControl>& m) {
    m.method("PlayParticleSystem", &PSControl::PlayParticleSystem);
  }

  void PlayParticleSystem();
};
