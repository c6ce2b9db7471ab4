// Applies the development menu's cheats while enabled: gold, diamonds, experience, an instant win, and a
// jump to any position of the level list.
#pragma once

#include "core/events/CheatEventManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;

class CheatManager : public gw::Behaviour {
 public:
  gw::Ref<DataManager> dataManager;

  static void Fields(gw::FieldList<CheatManager>& f);

  // A value outside Cheats is a std::out_of_range naming "cheat".
  void ApplyCheat(Cheats cheat);
  // Plays list entry `index` next (the level number shown keeps counting) and reloads the play scene.
  void OpenLevel(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
