// The play scene's owner of the three saved records while the game runs: it loads them on creation (a
// missing key first receives the values authored on this behaviour), keeps the saved tutorial list in step
// with the authored one, switches the car-accident failure off, and answers which level definition is
// played. Other parts change `playerData`, `levelData` and `tutorialData` in place and save them.
//
// Tutorial completion has one home for the whole run: the authored items of the tutorial container, which
// the game manager and the camera read. The saved tutorial list is their image by position; on every load
// its `isCompleted` flags are read back into the authored items, and a completion goes through
// CompleteTutorial, which marks both and saves. So a tutorial finished on one load of the play scene is
// seen as finished by the next load and after a restart, and the looping skip of finished tutorial
// levels can happen.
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

  // Whether the tutorial at `index` of the authored list is finished (false outside either list).
  bool IsTutorialCompleted(int index) const;
  // Marks the tutorial at `index` finished, in the authored item and the saved list, and saves
  // "TutorialData"; false (nothing changed) when `index` is outside either list.
  bool CompleteTutorial(int index);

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
  // Reads the saved completion flags back into the authored items, position by position.
  void ShareTutorialCompletion();
  // `index` addresses both the authored and the saved tutorial list.
  bool HasTutorialAt(int index) const;

  bool loaded_ = false;
};
