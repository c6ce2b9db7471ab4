// The parking progress in the save store: its own key beside the traffic records, a win counted and the
// next level saved at once, the list starting again after its last level, and saved values from outside
// the list (a save from a longer list, a hand-edited file) brought back with a warning.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "flow/parking/ParkingData.h"
#include "flow/parking/ParkingDataManager.h"
#include "flow/parking/ParkingLevelContainer.h"
#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "services/save/SaveManager.h"
#include "support/SavedRecord.h"
#include "support/TempFolder.h"

namespace {

using Tessaly::SaveManager::SaveManager;

// Each test gets its own save folder, a list of three levels and a scene whose builder makes the
// manager under test. SaveManager is reached through static calls, so the fixture points it at its
// own store and takes that store away again at the end.
class ParkingDataManagerTest : public ::testing::Test {
 protected:
  static constexpr int kLevelCount = 3;

  // The build list only holds the recipe; the manager is made when the scene loads, so a record
  // saved before StartScene is there for it to find.
  ParkingDataManagerTest() {
    SaveManager::UseStore(&store);
    levels.levels.resize(kLevelCount);
    engine.world().SetBuildList(
        {{"ParkingScene", [this](gw::Scene&) {
            // Set on every load, so after a second StartScene data points to the new scene's
            // manager and not to the one before it.
            data = &gw::GameObject::Create("ParkingDataManager").AddComponent<ParkingDataManager>();
            data->levelContainer = &levels;
          }}});
  }
  // This body runs before the members are destroyed, so SaveManager lets go of the store while it
  // still exists.
  ~ParkingDataManagerTest() override { SaveManager::UseStore(nullptr); }

  // data is null until this has run once, so each test calls it before touching data.
  void StartScene() {
    engine.world().LoadScene("ParkingScene");
    engine.Run(1, 1.f / 60.f);
  }
  std::optional<ParkingData> Saved() const {
    return gw::testing::SavedRecord<ParkingData>(store, "ParkingData");
  }

  // The order matters: the store is built from the folder's path, and the engine, declared after
  // the store and the levels, is destroyed before them.
  const gw::testing::TempFolder folder{"parking-data"};
  gw::SaveStore store{folder.path()};
  ParkingLevelContainer levels;
  gw::Engine engine;
  ParkingDataManager* data = nullptr;
};

TEST_F(ParkingDataManagerTest, AFirstRunStartsAtTheFirstLevelUnderItsOwnKey) {
  StartScene();
  EXPECT_EQ(data->parkingData, ParkingData{});
  EXPECT_EQ(data->CurrentLevelNumber(), 1);
  EXPECT_EQ(Saved(), ParkingData{}) << "the defaults are stored under the missing key";
  EXPECT_FALSE(store.Load("LevelData")) << "no traffic record is written";
  EXPECT_FALSE(store.Load("PlayerData"));
}

// With three levels the record goes {1, 1}, {2, 2}, {0, 3}: the index wraps after 2 while the win
// count carries on.
TEST_F(ParkingDataManagerTest, WinsAreSavedAtOnceAndTheListStartsAgainAfterItsLast) {
  StartScene();
  data->AdvanceAfterWin();
  // Read from the store and not from data, with no frame run since the win, so this fails if
  // saving is put off.
  EXPECT_EQ(Saved(), (ParkingData{1, 1}));
  data->AdvanceAfterWin();
  data->AdvanceAfterWin();
  EXPECT_EQ(Saved(), (ParkingData{0, 3})) << "back to the first level; the wins keep counting";

  StartScene();  // a later visit reads what was saved
  EXPECT_EQ(data->parkingData, (ParkingData{0, 3}));
}

// Both records list CurrentLevelIndex first and LevelsWon second.
struct SavedCase {
  const char* name;
  ParkingData saved;
  ParkingData loaded;
  const char* warning;  // nullptr: none
};

class ParkingSavedValuesTest : public ParkingDataManagerTest,
                               public ::testing::WithParamInterface<SavedCase> {};

TEST_P(ParkingSavedValuesTest, AreBroughtIntoRange) {
  const SavedCase& c = GetParam();
  SaveManager::SaveValue("ParkingData", c.saved);
  // Opened after the record is saved, so only lines logged while the scene starts count; a case
  // without a warning must log nothing at all.
  gw::LogCapture log;
  StartScene();
  EXPECT_EQ(data->parkingData, c.loaded);
  if (c.warning) {
    EXPECT_TRUE(log.Contains(c.warning, gw::LogType::Warning)) << c.name;
  } else {
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

// Index 2 is the last valid one of three and 3 the first outside. Each field is corrected alone:
// {3, 7} loads as {0, 7} and keeps its wins, {1, -4} loads as {1, 0} and keeps its level.
INSTANTIATE_TEST_SUITE_P(
    ParkingDataManager, ParkingSavedValuesTest,
    ::testing::Values(SavedCase{"TheLastLevel", {2, 5}, {2, 5}, nullptr},
                      SavedCase{"PastTheList",
                                {3, 7},
                                {0, 7},
                                "CurrentLevelIndex 3 is outside the parking level list (3 levels)"},
                      SavedCase{"ANegativeIndex", {-1, 0}, {0, 0}, "CurrentLevelIndex -1 is outside"},
                      SavedCase{"NegativeWins", {1, -4}, {1, 0}, "LevelsWon -4 is negative"}),
    [](const ::testing::TestParamInfo<SavedCase>& param) { return std::string(param.param.name); });

}  // namespace
