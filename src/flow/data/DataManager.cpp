/*
 * Loads the saved records into memory, corrects them and answers level and tutorial questions from
 * them. Awake, or an earlier service through EnsureLoaded, starts the first load; later ones come
 * through the refresh event while this is enabled. Level lookups pass through CurrentLevelIndex,
 * which repairs the index, and then LevelAt, which fetches the entry. Tutorial flags live in two
 * lists matched by position, so the order of the authored items must stay stable.
 */
#include "flow/data/DataManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/RecordRanges.h"
#include "flow/data/TutorialContainer.h"
#include "platform/log/Debug.h"
#include "services/remote/RemoteConfigData.h"
#include "services/save/SaveManager.h"

using Tessaly::SaveManager::SaveManager;

void DataManager::Fields(gw::FieldList<DataManager>& f) {
  f.field("playerData", &DataManager::playerData);
  f.field("levelData", &DataManager::levelData);
  f.field("testLevelIndex", &DataManager::testLevelIndex);
  f.field("tutorialData", &DataManager::tutorialData);
  f.inject("levelSoContainer", &DataManager::levelSoContainer);
  f.inject("_tutorialContainer", &DataManager::_tutorialContainer);
}

void DataManager::Awake() {
  EnsureLoaded();
}

void DataManager::EnsureLoaded() {
  if (loaded_) return;
  // Set before the work starts, so a call made from within the load returns at once instead of
  // loading again.
  loaded_ = true;
  testLevelIndex = -1;
  RefreshData();
  // Raised after the load, so that listeners find the new records in place.
  EventManager::RefreshEditorToolData.Invoke();
}

void DataManager::OnEnable() {
  EventManager::RefreshDataManagerData.Add(*this, &DataManager::RefreshData);
}

void DataManager::OnDisable() {
  EventManager::RefreshDataManagerData.Remove(*this, &DataManager::RefreshData);
}

void DataManager::Start() {
  RemoteConfigData::I().carAccidentConfig.value.isFailEnabledOnCarAccident = false;
  SyncTutorialList();
}

// Each record serves as its own default, so a missing key keeps the values already in memory.
// Clamping follows each load because saved values may be out of range.
void DataManager::RefreshData() {
  playerData = SaveManager::LoadValue(Keys::PLAYER_DATA, playerData);
  RecordRanges::Clamp(playerData, Keys::PLAYER_DATA);
  levelData = SaveManager::LoadValue(Keys::LEVEL_DATA, levelData);
  RecordRanges::Clamp(levelData, Keys::LEVEL_DATA);
  tutorialData = SaveManager::LoadValue(Keys::TUTORIAL_DATA, tutorialData);
  ShareTutorialCompletion();
  // With no levels there is no range to correct against, so the saved index is left as it is. The
  // correction is made in memory and not written to the save here.
  if (levelSoContainer && levelSoContainer->LevelCount() > 0)
    levelData.RealLevelIndex = BringIntoList(levelData.RealLevelIndex, "RealLevelIndex");
}

// The saved list follows the authored one by position. When the counts differ the authored items are
// appended (nothing saved is dropped), each with its completion cleared, and the record is saved.
void DataManager::SyncTutorialList() {
  const size_t authoredCount = _tutorialContainer ? _tutorialContainer->tutorialItems.size() : 0;
  if (tutorialData.tutorialItems.size() == authoredCount) return;
  if (_tutorialContainer) {
    for (TutorialItem& item : _tutorialContainer->tutorialItems) {
      item.isCompleted = false;
      tutorialData.tutorialItems.push_back(item);
    }
  }
  ShareTutorialCompletion();
  SaveManager::SaveValue(Keys::TUTORIAL_DATA, tutorialData);
}

// Copies only the positions both lists have: with 5 authored items and 3 saved ones, items 0 to 2
// take the saved flags and the last two keep their own.
void DataManager::ShareTutorialCompletion() {
  if (!_tutorialContainer) return;
  std::vector<TutorialItem>& authored = _tutorialContainer->tutorialItems;
  const size_t shared = std::min(authored.size(), tutorialData.tutorialItems.size());
  for (size_t i = 0; i < shared; ++i) authored[i].isCompleted = tutorialData.tutorialItems[i].isCompleted;
}

bool DataManager::HasTutorialAt(int index) const {
  if (!_tutorialContainer || index < 0) return false;
  const auto at = static_cast<size_t>(index);
  return at < _tutorialContainer->tutorialItems.size() && at < tutorialData.tutorialItems.size();
}

bool DataManager::IsTutorialCompleted(int index) const {
  return HasTutorialAt(index) && _tutorialContainer->tutorialItems[static_cast<size_t>(index)].isCompleted;
}

bool DataManager::CompleteTutorial(int index) {
  if (!HasTutorialAt(index)) return false;
  const auto at = static_cast<size_t>(index);
  // Both lists are marked because the next refresh copies the saved flags over the authored ones;
  // marking the authored item alone would be undone then.
  _tutorialContainer->tutorialItems[at].isCompleted = true;
  tutorialData.tutorialItems[at].isCompleted = true;
  SaveManager::SaveValue(Keys::TUTORIAL_DATA, tutorialData);
  return true;
}

int DataManager::CurrentLevelIndex() {
  // The override is corrected for this answer only and leaves the player's own `RealLevelIndex`
  // untouched.
  if (testLevelIndex >= 0) return BringIntoList(testLevelIndex, "testLevelIndex");
  // Writing the corrected index back stops the same warning from coming with every lookup.
  levelData.RealLevelIndex = BringIntoList(levelData.RealLevelIndex, "RealLevelIndex");
  return levelData.RealLevelIndex;
}

// With 10 levels and a loop start of 3, index 12 becomes 3; if the loop start were 15, it would
// become 0. An empty list has no valid replacement, so the index comes back unchanged and LevelAt
// reports the problem.
int DataManager::BringIntoList(int index, const char* what) const {
  const int count = levelSoContainer ? levelSoContainer->LevelCount() : 0;
  if (count == 0 || (index >= 0 && index < count)) return index;
  const int loopStart = levelSoContainer->LoopStartLevelIndex;
  const int replacement = loopStart >= 0 && loopStart < count ? loopStart : 0;
  gw::Debug::LogWarning(std::string(what) + " " + std::to_string(index) + " is outside the level list of " +
                        std::to_string(count) + " levels; playing level index " +
                        std::to_string(replacement) + " instead");
  return replacement;
}

Vellmark::LevelBuilder::Level* DataManager::LevelAt(int index) const {
  if (!levelSoContainer) {
    gw::Debug::LogWarning("DataManager has no level list");
    return nullptr;
  }
  // Callers may pass an uncorrected index: level number 0 arrives from
  // GetCurrentLevelSOWithLevelNo as -1 and ends here with a warning and null. The check must come
  // before the cast below, which would turn a negative index into a huge one.
  if (index < 0 || index >= levelSoContainer->LevelCount()) {
    gw::Debug::LogWarning(
        "There is no level at index " + std::to_string(index) + " of the level list (" +
        (levelSoContainer->assetPath().empty() ? "made in code" : levelSoContainer->assetPath()) + ", " +
        std::to_string(levelSoContainer->LevelCount()) + " levels)");
    return nullptr;
  }
  return levelSoContainer->LevelSOList[static_cast<size_t>(index)].get();
}
