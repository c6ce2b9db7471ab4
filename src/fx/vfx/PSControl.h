// Plays a dust particle system when an authored event (an animation or a trigger) asks for it.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"

namespace gw {
class ParticleSystem;
}  // namespace gw

class PSControl : public gw::Behaviour {
 public:
  gw::Ref<gw::ParticleSystem> dustParticleSystem;

  static void Fields(gw::FieldList<PSControl>& f);
  static void Methods(gw::MethodList<PSControl>& m) {
    m.method("PlayParticleSystem", &PSControl::PlayParticleSystem);
  }

  void PlayParticleSystem();
};
