// A key lying on the road, spinning, that unlocks its traffic light when a car drives through it. It is
// collected once; it then flies into the light's padlock and goes with it.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "traffic/common/Interfaces.h"

class TrafficLightController;

class LightUnlockKey : public gw::Behaviour, public ICollectable {
 public:
  static constexpr float kSpinDuration = 5.f;

  static void Fields(gw::FieldList<LightUnlockKey>& f);

  void Collect(gw::GameObject& collector) override;
  void OnCollected();

  gw::Ref<TrafficLightController> connectedLight;
  bool isCollected = false;

 protected:
  void Start() override;
};
