// A trigger zone that reports only colliders carrying one exact tag (cars, usually), on enter, on every
// physics step while they stay, and on exit. Level authors use it to start single-trip patrols and
// onboarding steps when a car drives in.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "traffic/interaction/SceneObjectEvent.h"

class InteractiveTrigger : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<InteractiveTrigger>& f) {
    f.field("targetTag", &InteractiveTrigger::targetTag);
    f.field("triggerEnter", &InteractiveTrigger::triggerEnter);
    f.field("triggerStay", &InteractiveTrigger::triggerStay);
    f.field("triggerExit", &InteractiveTrigger::triggerExit);
  }

  void OnTriggerEnter(gw::Collider& other) override { Report(triggerEnter, other); }
  void OnTriggerStay(gw::Collider& other) override { Report(triggerStay, other); }
  void OnTriggerExit(gw::Collider& other) override { Report(triggerExit, other); }

  std::string targetTag;
  SceneObjectEvent triggerEnter;
  SceneObjectEvent triggerStay;
  SceneObjectEvent triggerExit;

 private:
  void Report(SceneObjectEvent& event, gw::Collider& other);
};
