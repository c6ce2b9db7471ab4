/*
 * Turns cheat events into changes of the game's state. Currency and experience go out as events
 * for others to apply, while the win and the level jump first write the records held by
 * DataManager to the save. The handlers listen only between OnEnable and OnDisable.
 */
#include "flow/data/CheatManager.h"

#include <stdexcept>
#include <string>

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "platform/log/Debug.h"
#include "services/save/SaveManager.h"

using Tessaly::SaveManager::SaveManager;

void CheatManager::OnEnable() {
  CheatEventManager::ApplyCheat.Add(*this, &CheatManager::ApplyCheat);
  CheatEventManager::OpenSelectedLevel.Add(*this, &CheatManager::OpenLevel);
}

void CheatManager::OnDisable() {
  CheatEventManager::ApplyCheat.Remove(*this, &CheatManager::ApplyCheat);
  CheatEventManager::OpenSelectedLevel.Remove(*this, &CheatManager::OpenLevel);
}

void CheatManager::ApplyCheat(Cheats cheat) {
  switch (cheat) {
    case Cheats::GiveGold:
      EventManager::IncreaseGold.Invoke(50000);
      return;
    case Cheats::GiveDiamond:
      EventManager::IncreaseDiamond.Invoke(500);
      return;
    case Cheats::LevelUp:
      EventManager::IncreaseXp.Invoke(100);
      return;
    case Cheats::DestroyBossOre:
      // Saved before the win is announced, so the stored record holds the changes made in memory
      // so far.
      if (dataManager) SaveManager::SaveValue(Keys::PLAYER_DATA, dataManager->playerData);
      EventManager::SetWin.Invoke();
      return;
  }
  // Each case returns, so only a value outside the enumeration gets here.
  throw std::out_of_range("cheat: " + std::to_string(static_cast<int>(cheat)) + " is not a cheat");
}

void CheatManager::OpenLevel(int index) {
  if (!dataManager) {
    gw::Debug::LogWarning("CheatManager has no data manager; cannot open level " + std::to_string(index));
    return;
  }
  // The index is stored unchecked; DataManager brings it into the list when it loads or picks a
  // level. It must be saved before the event, because a newly loaded DataManager reads it from the
  // save.
  dataManager->levelData.RealLevelIndex = index;
  SaveManager::SaveValue(Keys::LEVEL_DATA, dataManager->levelData);
  EventManager::OpenNextLevel.Invoke(true);
}

void CheatManager::Fields(gw::FieldList<CheatManager>& f) {
  f.inject("dataManager", &CheatManager::dataManager);
}
