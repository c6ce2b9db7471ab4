/*
 * Keeps the parking progress in memory, loading it once on first use and saving it after each win.
 * The public operations call EnsureLoaded first, so they work even before Awake. Loaded values are
 * brought into range before anything uses them.
 */
#include "flow/parking/ParkingDataManager.h"

#include <string>

#include "core/keys/Keys.h"
#include "flow/parking/ParkingLevelContainer.h"
#include "platform/log/Debug.h"
#include "services/save/SaveManager.h"

using Tessaly::SaveManager::SaveManager;

void ParkingDataManager::Fields(gw::FieldList<ParkingDataManager>& f) {
  f.field("parkingData", &ParkingDataManager::parkingData);
  f.field("levelContainer", &ParkingDataManager::levelContainer);
}

void ParkingDataManager::Awake() {
  EnsureLoaded();
}

void ParkingDataManager::EnsureLoaded() {
  if (loaded_) return;
  // Set before loading, so later calls return at once and cannot overwrite progress made since.
  loaded_ = true;
  parkingData = SaveManager::LoadValue(Keys::PARKING_DATA, parkingData);
  BringIntoRange();
}

int ParkingDataManager::LevelCount() const {
  return levelContainer ? levelContainer->LevelCount() : 0;
}

void ParkingDataManager::BringIntoRange() {
  if (parkingData.LevelsWon < 0) {
    gw::Debug::LogWarning(std::string(Keys::PARKING_DATA) + ": LevelsWon " +
                          std::to_string(parkingData.LevelsWon) + " is negative; counting from 0");
    parkingData.LevelsWon = 0;
  }
  const int index = parkingData.CurrentLevelIndex;
  // With 5 levels, index 4 is kept while 5 and -1 go back to 0. With an empty or missing list, any
  // non-negative index is kept, as there is nothing to check it against.
  if (index >= 0 && (index < LevelCount() || LevelCount() == 0)) return;
  gw::Debug::LogWarning(std::string(Keys::PARKING_DATA) + ": CurrentLevelIndex " + std::to_string(index) +
                        " is outside the parking level list (" + std::to_string(LevelCount()) +
                        " levels); playing the first level");
  // Corrected in memory only; the next win writes it out.
  parkingData.CurrentLevelIndex = 0;
}

GridLevelSO* ParkingDataManager::CurrentLevel() {
  EnsureLoaded();
  const int index = parkingData.CurrentLevelIndex;
  // Also covers a missing container, whose count is 0, so the access below never goes through
  // null.
  if (index < 0 || index >= LevelCount()) return nullptr;
  return levelContainer->levels[static_cast<size_t>(index)].get();
}

void ParkingDataManager::AdvanceAfterWin() {
  EnsureLoaded();
  parkingData.LevelsWon += 1;
  parkingData.CurrentLevelIndex += 1;
  // Winning the last of 5 levels moves index 4 to 5, which wraps to 0.
  if (parkingData.CurrentLevelIndex >= LevelCount()) parkingData.CurrentLevelIndex = 0;
  SaveManager::SaveValue(Keys::PARKING_DATA, parkingData);
}
