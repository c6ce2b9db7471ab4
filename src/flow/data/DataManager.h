// The play scene's owner of the three saved records while the game runs: it loads them on creation (a
// missing key first receives the values authored on this behaviour), keeps the saved tutorial list in step
// with the authored one, switches the car-accident failure off, and answers which level definition is
// played. Other parts change `playerData`, `levelData` and `tutorialData` in place and save them.
#pragma once

#include "flow/data/Level.h"
#include "flow/data/LevelData.h"
#include "flow/data/PlayerData.h"
#include "flow/data/TutorialData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class LevelSOContainer;
class TutorialContainer;

class DataManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;

  PlayerData playerData;
  Ombrin::Holders::LevelData levelData;
  int testLevelIndex = -1;  // development override; always reset to -1, so it is off in play
  TutorialData tutorialData;
  gw::Ref<LevelSOContainer> levelSoContainer;
  gw::Ref<TutorialContainer> _tutorialContainer;

  static void Fields(gw::FieldList<DataManager>& f);

  // The definition being played: the list entry at `testLevelIndex` when it is 0 or more, else at
  // `RealLevelIndex`. An index outside the list is brought back to the loop start with a warning (a save
  // from a longer list, a bad debug jump); null only when the list is empty or the entry is not a T.
  template <typename T = Vellmark::LevelBuilder::Level>
  T* GetCurrentLevelSO() {
    return dynamic_cast<T*>(LevelAt(CurrentLevelIndex()));
  }
  // The entry for a one-based level number; null (with a warning) outside the list.
  template <typename T = Vellmark::LevelBuilder::Level>
  T* GetCurrentLevelSOWithLevelNo(int levelNo) {
    return dynamic_cast<T*>(LevelAt(levelNo - 1));
  }

  // Reloads "PlayerData", "LevelData" and "TutorialData", each with its current value as the default, and
  // brings the player and level records into their valid ranges (RecordRanges) with a warning.
  void RefreshData();
  // Runs the on-creation load if it has not run yet, for services that wake before this one.
  void EnsureLoaded();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  int CurrentLevelIndex();
  // A valid list index for `index`: itself, or the loop start (0 when that is outside too), with a warning.
  int BringIntoList(int index, const char* what) const;
  Vellmark::LevelBuilder::Level* LevelAt(int index) const;
  void SyncTutorialList();

  bool loaded_ = false;
};
