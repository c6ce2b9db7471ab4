/*
 * Checks how gold, diamonds and experience change, get saved and appear on the game panel. Changes
 * enter mostly through events, as in play, and the tests compare the saved record with the label
 * text. Experience tests save a LevelData record before StartScene, since the thresholds are
 * worked out from the loaded level. Their expected numbers come from the fixture's list of 10, 20
 * and 30 points and its fixed 100 after that.
 */
#include "FlowTestSupport.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Debug.h"
#include "ui/views/UIManager.h"

namespace FlowTests {

using EconomyTest = FlowTest;

TEST_F(EconomyTest, BalancesChangeSaveAndShowOnThePanel) {
  StartScene();
  EXPECT_EQ(panel().goldAmountText->text(), "$25");
  EXPECT_EQ(panel().diamondAmountText->text(), "3");
  EXPECT_FALSE(panel().AIStartButton->interactable);
  EconomyManager& economy = this->economy();
  EXPECT_TRUE(economy.CanEffortGold(0));
  // A price equal to the balance can be paid, and one more cannot.
  EXPECT_TRUE(economy.CanEffortGold(25));
  EXPECT_FALSE(economy.CanEffortGold(26));
  // 25 + 1475 = 1500, which the gold label shortens to $1.5k. The diamond label below prints 1499
  // in full.
  EventManager::IncreaseGold.Invoke(1475);
  EXPECT_EQ(SavedPlayer().GoldAmount, 1500);
  EXPECT_EQ(panel().goldAmountText->text(), "$1.5k");
  EXPECT_TRUE(panel().AIStartButton->interactable);
  economy.DecreaseGold(2000);
  EXPECT_EQ(SavedPlayer().GoldAmount, -500) << "nothing stops a balance below zero";
  EventManager::IncreaseDiamond.Invoke(1497);
  economy.DecreaseDiaomond(1);
  EXPECT_EQ(SavedPlayer().DiamondAmount, 1499);
  EXPECT_EQ(panel().diamondAmountText->text(), "1499");
  EXPECT_TRUE(economy.CanEffortDiamond(1499));
  EXPECT_FALSE(economy.CanEffortDiamond(1500));
}

class XpTest : public FlowTest {
 protected:
  XpTest() { engine.AddSystem(input); }
  // The engine lives in the base class and outlives input, so the system must be taken out before
  // input is destroyed.
  ~XpTest() override { engine.RemoveSystem(input); }
  gw::InputFeed input;
};

// The thresholds of a level come from the list while it lasts, then from the fixed amount per level.
TEST_F(XpTest, ThresholdsFollowTheListThenTheFixedAmount) {
  struct Case {
    int fakeLevelIndex, currentXp;
    int nextLevelTotalXp, leveledUpXp, nextLevelXp;
    const char* bar;
  };
  // At level 1 the first 10 points are behind the player and 20 are needed, so 15 points show as
  // 5/20. At level 4 the passed part is 10 + 20 + 30 + 100 = 160, so 180 points show as 20/100.
  for (const Case c : {Case{1, 15, 30, 10, 20, "5/20"}, Case{4, 180, 260, 160, 100, "20/100"},
                       Case{0, 0, 10, 0, 10, "0/10"}, Case{3, 60, 160, 60, 100, "0/100"}}) {
    Save("LevelData", Ombrin::Holders::LevelData{c.fakeLevelIndex, c.fakeLevelIndex, 0, c.currentXp});
    StartScene();
    const XpManager& xpManager = experience();
    EXPECT_EQ(xpManager.GetCurrentLevel(), c.fakeLevelIndex);
    EXPECT_EQ(xpManager.nextLevelTotalXp, c.nextLevelTotalXp) << c.fakeLevelIndex;
    EXPECT_EQ(xpManager.leveledUpXp, c.leveledUpXp) << c.fakeLevelIndex;
    EXPECT_EQ(xpManager.nextLevelXp, c.nextLevelXp) << c.fakeLevelIndex;
    EXPECT_EQ(panel().progressText->text(), c.bar);
  }
}

TEST_F(XpTest, ManyPointsLevelUpOnceAndEveryGainIsSaved) {
  Save("LevelData", Ombrin::Holders::LevelData{1, 1, 0, 15});
  StartScene();
  gw::LogCapture log;
  // 15 + 500 = 515 passes several thresholds at once but raises a single level-up. The bar still
  // subtracts only the 10 points below level 1, hence 505/20.
  EventManager::IncreaseXp.Invoke(500);
  EXPECT_EQ(log.Count("Player Level Up"), 1);
  EXPECT_EQ(SavedLevel().CurrentXp, 515);
  EXPECT_EQ(SavedLevel().PlayerLevelIndex, 2);
  EXPECT_EQ(experience().GetCurrentLevel(), 1) << "the bar describes the levels passed again";
  EXPECT_EQ(panel().progressText->text(), "505/20");

  input.PushKey(gw::KeyCode::Space, true);
  engine.Run(1, kFrame);
  EXPECT_EQ(SavedLevel().CurrentXp, 565) << "the debug key adds 50";
  EXPECT_EQ(log.Count("Player Level Up"), 2);
}

TEST_F(XpTest, TheBarFillsOverAFifthOfASecond) {
  Save("LevelData", Ombrin::Holders::LevelData{1, 1, 0, 10});
  StartScene();
  gw::Image& fill = *panel().levelProgressFillImg;
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.f);
  // 20 points at level 1 are 10 past the passed 10, out of 20 needed, so the bar ends at one half.
  // Three frames cover only 0.05 of the 0.2 seconds.
  EventManager::IncreaseXp.Invoke(10);
  engine.Run(3, kFrame);
  EXPECT_GT(fill.fillAmount, 0.f);
  EXPECT_LT(fill.fillAmount, 0.5f);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.5f);
}

}  // namespace FlowTests
