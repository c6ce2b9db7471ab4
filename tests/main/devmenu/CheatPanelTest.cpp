/*
 * Runs the cheat panel against a scene built from the fixture's authored records and levels.
 * Authored state is set first, StartScene loads it, and then a panel method is called. Changes to
 * the records can be read as soon as the call returns, while a newly opened level is checked only
 * after frames have run. The cheats depend on an enabled CheatManager in the scene; the records
 * editor works on its own copies, which SaveVariables and LoadVariables exchange with the store.
 */
#include "flow/FlowTestSupport.h"

#include "main/devmenu/CheatPanel.h"
#include "platform/app/devui/DevMenu.h"
#include "platform/audio/AudioSource.h"
#include "ui/views/UIManager.h"

namespace FlowTests {

// The menu's buttons call these functions; the effects are checked where the player would see them: the
// saved records, the scene's data manager and the win panel.
class CheatPanelTest : public FlowTest {
 protected:
  CheatPanelTest() {
    // Play begins at list position 1, not 0, so a win must move FakeLevelIndex from 1 to 2.
    authoredLevel = {1, 1, 0, 0};
    TutorialItem item;
    item.tutorialLevel = levels[0].get();
    item.isCompleted = true;
    tutorials.tutorialItems.push_back(item);
  }

  game::CheatPanel panel;  // made before the scene loads, as the app makes it
};

TEST_F(CheatPanelTest, CurrencyAndExperienceCheatsReachTheSavedRecords) {
  StartScene();
  ASSERT_TRUE(game::CheatPanel::CheatsApply());
  panel.GiveGold();
  panel.GiveDiamond();
  panel.LevelUp();
  EXPECT_EQ(SavedPlayer().GoldAmount, 25 + 50000);
  EXPECT_EQ(SavedPlayer().DiamondAmount, 3 + 500);
  EXPECT_EQ(SavedLevel().CurrentXp, 100);
  // The running data manager must agree with the store, or its next save could undo the cheat.
  EXPECT_EQ(data().playerData.GoldAmount, 25 + 50000);
}

TEST_F(CheatPanelTest, DestroyBossOreWinsTheLevel) {
  StartScene();
  panel.DestroyBossOre();
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 2);
  EXPECT_EQ(SavedPlayer().GoldAmount, 25 + 20) << "the reward of the second level";
  EXPECT_EQ(winPanel().rewards, std::vector<int>{20});
}

TEST_F(CheatPanelTest, OpenSelectedLevelPlaysTheTypedListPosition) {
  StartScene();
  panel.levelIndex = 6;
  panel.OpenSelectedLevel();
  EXPECT_EQ(SavedLevel().RealLevelIndex, 6);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 1) << "the level number shown is kept";
  engine.Run(2, kFrame);
  EXPECT_EQ(data().GetCurrentLevelSO(), levels[6].get());
}

TEST_F(CheatPanelTest, WithoutACheatManagerTheCheatsDoNothing) {
  StartScene();
  Find<CheatManager>().SetEnabled(false);
  EXPECT_FALSE(game::CheatPanel::CheatsApply());
  panel.GiveGold();
  panel.DestroyBossOre();
  panel.OpenLevel(4);
  engine.Run(2, kFrame);
  // Whole records are compared, so a change to any field would show.
  EXPECT_EQ(SavedPlayer(), authoredPlayer);
  EXPECT_EQ(SavedLevel(), authoredLevel);
}

TEST_F(CheatPanelTest, TheRecordsEditorFollowsSavesAndResets) {
  StartScene();
  EXPECT_EQ(panel.editor().playerData, authoredPlayer) << "it mirrors what the scene loaded";
  EXPECT_EQ(panel.editor().levelData, authoredLevel);

  panel.editor().playerData.DiamondAmount = 77;
  panel.editor().levelData.RealLevelIndex = 8;
  panel.SaveVariables();
  EXPECT_EQ(data().playerData.DiamondAmount, 77) << "the running data manager reloads";
  EXPECT_EQ(data().levelData.RealLevelIndex, 8);

  // Written straight to the store with values unlike the edited ones, so the editor can match only
  // by reading the store again.
  Save("PlayerData", PlayerData{5, 6, true, false});
  panel.LoadVariables();
  EXPECT_EQ(panel.editor().playerData, (PlayerData{5, 6, true, false}));

  // Set again just before the reset, so the false read afterwards must come from ResetVariables.
  // The scene's item stays in its list with the flag cleared, while the saved list ends up empty.
  tutorials.tutorialItems[0].isCompleted = true;
  panel.ResetVariables();
  EXPECT_EQ(SavedPlayer(), PlayerData{});
  EXPECT_EQ(SavedLevel(), Ombrin::Holders::LevelData{});
  EXPECT_TRUE(Saved<TutorialData>("TutorialData")->tutorialItems.empty());
  EXPECT_FALSE(tutorials.tutorialItems[0].isCompleted) << "the scene's tutorial list was found";
}

// Drawn in a menu frame (no GL): the level-index field keeps to the level list.
TEST_F(CheatPanelTest, TheLevelFieldStaysInsideTheList) {
  StartScene();
  gw::DevMenu menu;
  panel.AddTo(menu);
  menu.SetOpen(true);
  // The limit is applied while a frame is drawn, so each bad value needs its own Frame: 42 drops
  // to the last index, -3 rises to 0.
  panel.levelIndex = 42;
  menu.Frame(kFrame);
  EXPECT_EQ(panel.levelIndex, kLevelCount - 1);
  panel.levelIndex = -3;
  menu.Frame(kFrame);
  EXPECT_EQ(panel.levelIndex, 0);
}

}  // namespace FlowTests
