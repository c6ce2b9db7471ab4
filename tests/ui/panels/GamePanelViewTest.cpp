#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flow/data/DataManager.h"
#include "flow/data/LevelSOContainer.h"
#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/ObjectBuilders.h"
#include "ui/panels/GamePanelView.h"

namespace PanelTests {

using gw::testing::Child;

class GamePanelViewTest : public ::testing::Test {
 protected:
  GamePanelViewTest() {
    for (int i = 0; i < 3; ++i) {
      levels.push_back(std::make_unique<Vellmark::LevelBuilder::Level>());
      levelList.LevelSOList.emplace_back(levels.back().get());
    }
    levels[1]->isBossLevel = true;
    data.levelSoContainer = &levelList;
    panel.dataManager = &data;
    gw::Transform& root = panel.transform();
    gw::GameObject& title = Child("Title", root);
    panel.currentLevelParent = &title;
    panel.currentLevelNumberText = &Child("Number", title.transform()).AddComponent<gw::TextLabel>();
    panel.currentLevelSubText = &Child("Sub", title.transform()).AddComponent<gw::TextLabel>();
    panel.currentLevelContainerImage = &Child("Plate", root);
    plate = &panel.currentLevelContainerImage->AddComponent<gw::Image>();
    panel.bossImagesParent = &Child("BossDecorations", root);
    panel.progressText = &Child("Progress", root).AddComponent<gw::TextLabel>();
    panel.levelProgressFillImg = &Child("Bar", root).AddComponent<gw::Image>();
    panel.goldAmountText = &Child("Gold", root).AddComponent<gw::TextLabel>();
    panel.diamondAmountText = &Child("Diamonds", root).AddComponent<gw::TextLabel>();
    panel.AIStartButton = &Child("AIStart", root).AddComponent<gw::Button>();
    panel.currentLevelNumberTextDefaultColor = gw::Color(1, 1, 1, 1);
    panel.currentLevelSubTextDefaultColor = gw::Color(0.8f, 0.8f, 0.8f, 1);
    panel.currentLevelNumberTextBossColor = gw::Color(1, 0, 0, 1);
    panel.currentLevelSubTextBossColor = gw::Color(1, 0.5f, 0, 1);
    panel.currentLevelContainerDefaultImage = "plate";
    panel.currentLevelContainerBossImage = "plate.boss";
  }

  void PlayLevel(int index, int fakeLevelIndex) { data.levelData = {index, fakeLevelIndex, 0, 0}; }

  void ExpectStyling(bool boss) {
    EXPECT_EQ(panel.currentLevelNumberText->color,
              boss ? panel.currentLevelNumberTextBossColor : panel.currentLevelNumberTextDefaultColor);
    EXPECT_EQ(panel.currentLevelSubText->color,
              boss ? panel.currentLevelSubTextBossColor : panel.currentLevelSubTextDefaultColor);
    EXPECT_EQ(plate->sprite, boss ? "plate.boss" : "plate");
    EXPECT_EQ(panel.bossImagesParent->activeSelf(), boss);
  }
  const std::string& Main() const { return panel.currentLevelNumberText->text(); }
  const std::string& Sub() const { return panel.currentLevelSubText->text(); }

  gw::LogCapture log;  // the data manager has no save store here
  gw::Engine engine;
  std::vector<std::unique_ptr<Vellmark::LevelBuilder::Level>> levels;
  LevelSOContainer levelList;
  DataManager& data = gw::GameObject::Create("Data").AddComponent<DataManager>();
  GamePanelView& panel = gw::GameObject::Create("GamePanel").AddComponent<GamePanelView>();
  gw::Image* plate = nullptr;
};

TEST_F(GamePanelViewTest, TheTitleShowsMovesOverTheLevelOrTheLevelAlone) {
  PlayLevel(0, 6);
  panel.SetLevelTitle(3);
  EXPECT_EQ(Main(), "Moves: 3");
  EXPECT_EQ(Sub(), "Level 7");
  EXPECT_TRUE(panel.currentLevelSubText->gameObject().activeSelf());
  panel.currentLevelNumberText->transform().SetLocalPosition(gw::Vector3(0, 20, 0));
  panel.SetLevelTitle(0);
  EXPECT_EQ(Main(), "Level 7");
  EXPECT_FALSE(panel.currentLevelSubText->gameObject().activeSelf());
  EXPECT_TRUE(panel.currentLevelNumberText->transform().localPosition() == gw::Vector3::zero());
  ExpectStyling(false);
}

TEST_F(GamePanelViewTest, BossLevelsAreStyledAndTheNextNormalLevelRestoresTheDefaults) {
  PlayLevel(1, 1);
  panel.SetLevelTitle(0);
  EXPECT_EQ(Main(), "BOSS LEVEL");
  EXPECT_FALSE(panel.currentLevelSubText->gameObject().activeSelf());
  ExpectStyling(true);
  panel.SetLevelTitle(5);
  EXPECT_EQ(Main(), "Moves: 5");
  EXPECT_EQ(Sub(), "BOSS LEVEL");
  ExpectStyling(true);
  PlayLevel(2, 2);
  panel.SetLevelTitle(4);
  EXPECT_EQ(Sub(), "Level 3");
  ExpectStyling(false);
}

// A spent move punches the title; a quick series of them must not leave it larger than it was.
TEST_F(GamePanelViewTest, ThePunchOfTheTitleEndsAtItsScale) {
  gw::Transform& holder = panel.currentLevelParent->transform();
  for (int moves = 5; moves > 2; --moves) {
    panel.SetLevelTitle(moves);
    engine.Run(4);
  }
  EXPECT_FALSE(holder.localScale() == gw::Vector3::one()) << "the punch is playing";
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(holder.localScale() == gw::Vector3::one());
}

TEST_F(GamePanelViewTest, TheLevelLabelFollowsTheLevelNumberOrTheBossList) {
  PlayLevel(0, 0);
  panel.SetLevelValues(2);
  EXPECT_EQ(Main(), "Level 3");
  PlayLevel(1, 8);
  panel.SetLevelValues(8);
  EXPECT_EQ(Main(), "BOSS LEVEL");
}

// A player level-up (a cheat key or the development menu) must not rename the level being played.
TEST_F(GamePanelViewTest, ALevelUpKeepsThePuzzleTitle) {
  PlayLevel(0, 0);
  panel.SetLevelValues(0);
  panel.SetLevelTitle(4);
  panel.SetLevelValues(1);
  EXPECT_EQ(Main(), "Moves: 4");
  EXPECT_EQ(Sub(), "Level 1");
  panel.SetLevelTitle(0);
  panel.SetLevelValues(2);
  EXPECT_EQ(Main(), "Level 1");
}

TEST_F(GamePanelViewTest, CurrencyAndExperienceLabels) {
  panel.SetGoldAmount(29);
  EXPECT_FALSE(panel.AIStartButton->interactable);
  EXPECT_EQ(panel.goldAmountText->text(), "$29");
  panel.SetGoldAmount(30);
  EXPECT_TRUE(panel.AIStartButton->interactable);
  panel.SetGoldAmount(1500000);
  EXPECT_EQ(panel.goldAmountText->text(), "$2m");
  panel.SetDiamondAmount(1500);
  EXPECT_EQ(panel.diamondAmountText->text(), "1500");

  panel.SetXpBar(15, 40, 0);
  EXPECT_EQ(panel.progressText->text(), "15/40");
  EXPECT_FLOAT_EQ(panel.levelProgressFillImg->fillAmount, 0.375f);
  panel.SetXpBar(2.5f, 10);
  EXPECT_EQ(panel.progressText->text(), "2.5/10");
  engine.RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(panel.levelProgressFillImg->fillAmount, 0.25f);

  // Points behind the level's start (levels passed without cheat points) show an empty bar.
  panel.SetXpBar(-100, 150, 0);
  EXPECT_EQ(panel.progressText->text(), "0/150");
  EXPECT_FLOAT_EQ(panel.levelProgressFillImg->fillAmount, 0.f);
}

}  // namespace PanelTests
