/*
 * Starts whole scenes and checks what the data manager loads, saves and passes on: first-launch
 * defaults, the tutorial list, cheats, level jumps and the editor tool. Records are saved before
 * StartScene, because the manager reads them while the scene starts, and the results are mostly
 * read back from the store. The tutorial container belongs to the fixture and not to the scene, so
 * completion flags changed by one start are still there for the next start in the same test.
 */
#include "FlowTestSupport.h"

#include "core/events/CheatEventManager.h"
#include "flow/data/VariableEditorTool.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"
#include "services/remote/RemoteConfigData.h"
#include "ui/views/UIManager.h"

namespace FlowTests {

class DataManagerTest : public FlowTest {
 protected:
  // Both authored tutorials, for levels 0 and 1, begin as completed. A flag that ends up false
  // therefore proves that the load cleared or overwrote it.
  DataManagerTest() {
    for (int i = 0; i < 2; ++i) {
      TutorialItem item;
      item.tutorialLevel = levels[static_cast<size_t>(i)].get();
      item.isCompleted = true;
      item.tutorialTexts = {"step " + std::to_string(i)};
      tutorials.tutorialItems.push_back(item);
    }
  }

  // A saved list as long as the authored one, its first tutorial finished.
  TutorialData SaveTwoTutorialsWithTheFirstCompleted() {
    // The saved items carry nothing but their flags, with no texts and no level set, so matching
    // them to the authored ones can rely only on position. The list is returned so that a test can
    // shorten it and save it again.
    TutorialData saved;
    saved.tutorialItems.resize(2);
    saved.tutorialItems[0].isCompleted = true;
    Save("TutorialData", saved);
    return saved;
  }
};

// First launch: every key is written from what the scene authored, and the saved tutorial list is filled
// from the authored one (whose completion flags start cleared).
TEST_F(DataManagerTest, AFirstLaunchWritesTheAuthoredDefaults) {
  authoredLevel = {2, 2, 1, 15};
  StartScene();
  EXPECT_EQ(SavedPlayer(), authoredPlayer);
  EXPECT_EQ(SavedLevel(), authoredLevel);
  const std::optional<TutorialData> tutorial = Saved<TutorialData>("TutorialData");
  ASSERT_TRUE(tutorial);
  ASSERT_EQ(tutorial->tutorialItems.size(), 2u);
  EXPECT_EQ(tutorial->tutorialItems[1].tutorialTexts, std::vector<std::string>{"step 1"});
  EXPECT_FALSE(tutorial->tutorialItems[0].isCompleted);
  EXPECT_FALSE(tutorials.tutorialItems[0].isCompleted) << "the authored items are reset on a first run";
  // RealLevelIndex 2 selects the third list entry, counted from zero. GetCurrentLevelSOWithLevelNo
  // counts from one, so number 1 is entry 0.
  EXPECT_EQ(data().GetCurrentLevelSO(), levels[2].get());
  EXPECT_EQ(data().GetCurrentLevelSOWithLevelNo(1), levels[0].get());
  EXPECT_EQ(data().testLevelIndex, -1);
  EXPECT_FALSE(RemoteConfigData::I().carAccidentConfig.value.isFailEnabledOnCarAccident);
}

TEST_F(DataManagerTest, TheSavedTutorialListIsOnlyExtendedWhenTheCountsDiffer) {
  TutorialData saved = SaveTwoTutorialsWithTheFirstCompleted();
  StartScene();
  EXPECT_TRUE(tutorials.tutorialItems[0].isCompleted) << "same count: nothing touched";
  ASSERT_EQ(data().tutorialData.tutorialItems.size(), 2u);
  EXPECT_TRUE(data().tutorialData.tutorialItems[0].isCompleted);

  // One saved item against two authored ones: the counts differ, so both authored items are
  // appended, giving 1 + 2 = 3.
  saved.tutorialItems.resize(1);
  Save("TutorialData", saved);
  StartScene();
  const TutorialData extended = Saved<TutorialData>("TutorialData").value();
  ASSERT_EQ(extended.tutorialItems.size(), 3u) << "the authored items go after what was saved";
  EXPECT_TRUE(extended.tutorialItems[0].isCompleted);
  // Entry 1 is the first authored item, whose flag was true before this start, so appended items
  // go in with their flags cleared.
  EXPECT_FALSE(extended.tutorialItems[1].isCompleted);
}

// A completion marks the authored item at once (what the game manager and the camera read) and the saved
// list, which reaches the store; old saves, with their level references unreadable, still count.
TEST_F(DataManagerTest, CompletingATutorialMarksTheAuthoredItemAndSavesIt) {
  SaveTwoTutorialsWithTheFirstCompleted();
  StartScene();
  EXPECT_TRUE(tutorials.tutorialItems[0].isCompleted) << "read back by position";
  // This item was authored as completed, and the saved false at the same position replaces that.
  EXPECT_FALSE(tutorials.tutorialItems[1].isCompleted) << "read back by position";
  EXPECT_FALSE(data().IsTutorialCompleted(1));

  EXPECT_TRUE(data().CompleteTutorial(1));
  EXPECT_TRUE(tutorials.tutorialItems[1].isCompleted);
  EXPECT_TRUE(data().IsTutorialCompleted(1));
  EXPECT_TRUE(Saved<TutorialData>("TutorialData")->tutorialItems[1].isCompleted);

  // These are the nearest positions outside a list of two. Both calls answer false for them and do
  // not throw.
  for (const int outside : {-1, 2}) {
    EXPECT_FALSE(data().CompleteTutorial(outside)) << outside;
    EXPECT_FALSE(data().IsTutorialCompleted(outside)) << outside;
  }
}

TEST_F(DataManagerTest, CurrencyAndExperienceCheatsGoThroughTheHub) {
  authoredLevel = {0, 0, 0, 0};
  StartScene();
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveGold);
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveDiamond);
  CheatEventManager::ApplyCheat.Invoke(Cheats::LevelUp);
  EXPECT_EQ(SavedPlayer().GoldAmount, 25 + 50000);
  EXPECT_EQ(SavedPlayer().DiamondAmount, 3 + 500);
  // Starting from 0 points, the cheat leaves 100 in the saved record.
  EXPECT_EQ(SavedLevel().CurrentXp, 100);
  // The manager is called directly here, so the exception comes straight from it. The value 9
  // matches no cheat.
  EXPECT_THROW(Find<CheatManager>().ApplyCheat(static_cast<Cheats>(9)), std::out_of_range);
}

TEST_F(DataManagerTest, DestroyBossOreWinsThroughTheNormalWinPath) {
  StartScene();
  CheatEventManager::ApplyCheat.Invoke(Cheats::DestroyBossOre);
  // The first level pays 10, the first entry of the coin list, on top of the 25 authored gold.
  EXPECT_EQ(SavedPlayer().GoldAmount, 25 + 10);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 1);
  EXPECT_EQ(winPanel().rewards, std::vector<int>{10});
}

// The jump sets the list position alone and reports itself as a completed level; a position outside the
// list comes back as the loop start on the reload.
TEST_F(DataManagerTest, OpenLevelJumpsToAListPosition) {
  SaveLevel(1, 1);
  StartScene();
  gw::LogCapture log;
  CheatEventManager::OpenSelectedLevel.Invoke(5);
  EXPECT_EQ(SavedLevel().RealLevelIndex, 5);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 1);
  EXPECT_TRUE(log.Contains("Level Completed 1"));
  // The jump ends in a scene reload, so frames have to run before the new scene's data manager can
  // be asked for its level.
  engine.Run(2, kFrame);
  EXPECT_EQ(data().GetCurrentLevelSO(), levels[5].get());

  // Valid positions are 0 to 9, so 42 falls back to entry 3.
  CheatEventManager::OpenSelectedLevel.Invoke(42);
  engine.Run(2, kFrame);
  EXPECT_TRUE(log.Contains("RealLevelIndex 42 is outside the level list", gw::LogType::Warning));
  EXPECT_EQ(data().GetCurrentLevelSO(), levels[kLoopStart].get());
}

TEST_F(DataManagerTest, TheEditorToolMirrorsSavesAndResetsTheRecords) {
  // The tool exists before the scene starts, so it is there to receive the first load. No scene
  // creates it, which is why its container is set by hand.
  VariableEditorTool tool;
  tool._tutorialContainer = &tutorials;
  StartScene();
  EXPECT_EQ(tool.playerData, authoredPlayer) << "the tool follows every load";
  tool.playerData.GoldAmount = 999;
  tool.levelData.RealLevelIndex = 4;
  tool.SaveVariables();
  EXPECT_EQ(data().playerData.GoldAmount, 999) << "a running data manager reloads";
  EXPECT_EQ(data().levelData.RealLevelIndex, 4);

  // Marks the second item again, so that the reset has a flag to clear.
  tutorials.tutorialItems[1].isCompleted = true;
  tool.ResetVariables();
  // A reset writes default-constructed records and not the authored ones, so the 25 starting gold
  // does not come back.
  EXPECT_EQ(SavedPlayer(), PlayerData{});
  EXPECT_EQ(SavedLevel(), Ombrin::Holders::LevelData{});
  EXPECT_TRUE(Saved<TutorialData>("TutorialData")->tutorialItems.empty());
  EXPECT_FALSE(tutorials.tutorialItems[1].isCompleted);
}

}  // namespace FlowTests
