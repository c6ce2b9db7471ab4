#include "fx/haptics/HapticManager.h"

#include "flow/data/DataManager.h"

void HapticManager::Trigger(gw::HapticKind kind) {
  // Without the player's record there is no switch to honour; vibration is on by default.
  if (dataManager && dataManager->playerData.IsVibrationOff) return;
  gw::Haptics::Play(kind);
}

void HapticManager::Fields(gw::FieldList<HapticManager>& f) {
  f.inject("dataManager", &HapticManager::dataManager);
}
