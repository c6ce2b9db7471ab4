// The parking scene's owner of the parking progress: on creation it loads the "ParkingData" record (a
// missing key first receives the defaults) and brings it into range, answers which parking level is
// played, and records a win. It reads and writes no traffic record.
#pragma once

#include "flow/parking/ParkingData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class GridLevelSO;
class ParkingLevelContainer;

class ParkingDataManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;

  ParkingData parkingData;
  gw::Ref<ParkingLevelContainer> levelContainer;  // authored: data/ParkingLevelContainer.json

  static void Fields(gw::FieldList<ParkingDataManager>& f);

  // Runs the on-creation load if it has not run yet, for services that wake before this one.
  void EnsureLoaded();
  // The level being played; null when the list is empty or its entry is missing.
  GridLevelSO* CurrentLevel();
  // The number the player sees for the level being played, counting from 1.
  int CurrentLevelNumber() const { return parkingData.CurrentLevelIndex + 1; }
  // Counts the win and moves on to the next level (the first again after the last), saved at once.
  void AdvanceAfterWin();

 protected:
  void Awake() override;

 private:
  int LevelCount() const;
  // Negative counts and an index outside the list (a save from a longer list) are brought back with a
  // warning.
  void BringIntoRange();

  bool loaded_ = false;
};
