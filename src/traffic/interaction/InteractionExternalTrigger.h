// The hook through which a light that opens, or a car area that releases its convoy, sets off reactions
// wired in the level scene (onboarding steps, decorations).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/SceneEvent.h"

class InteractionExternalTrigger : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<InteractionExternalTrigger>& f) {
    f.field("externalEvent", &InteractionExternalTrigger::externalEvent);
  }
  static void Methods(gw::MethodList<InteractionExternalTrigger>& m) {
    m.method("TriggerFunc", &InteractionExternalTrigger::TriggerFunc);
  }

  void TriggerFunc() { externalEvent.Invoke(); }

  gw::SceneEvent externalEvent;
};
