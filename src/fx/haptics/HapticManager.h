// The play scene's vibration service: plays a feedback kind on the haptics device unless the player
// switched vibration off. The switch is read on every call, so the settings apply at once.
#pragma once

#include "platform/haptics/Haptics.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;

class HapticManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;

  gw::Ref<DataManager> dataManager;

  static void Fields(gw::FieldList<HapticManager>& f);

  void Trigger(gw::HapticKind kind);
};
