/*
 * Drives a play scene through arrivals and spent moves, and counts the win and lose events that
 * come out. Each test sets the level's cars or move budget first, then calls StartScene, since the
 * scene takes its target and titles from them at start. AddScore leads to a win, while
 * DecreaseMoveCount followed by LoseIfNotCleared leads to a loss.
 */
#include "FlowTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"
#include "ui/views/UIManager.h"

namespace FlowTests {

class PlayManagerTest : public FlowTest {
 protected:
  PlayManagerTest() {
    // The events are static and outlive the fixture, so every Add here needs its matching Remove
    // in the destructor; otherwise a later test's win would call into a destroyed object.
    EventManager::SetWin.Add(*this, &PlayManagerTest::NoteWin);
    EventManager::SetLose.Add(*this, &PlayManagerTest::NoteLose);
  }
  ~PlayManagerTest() override {
    EventManager::SetWin.Remove(*this, &PlayManagerTest::NoteWin);
    EventManager::SetLose.Remove(*this, &PlayManagerTest::NoteLose);
  }
  void NoteWin() { ++wins; }
  void NoteLose() { ++loses; }

  int wins = 0;
  int loses = 0;
};

TEST_F(PlayManagerTest, TheLastArrivalWinsOnce) {
  StartScene();
  EXPECT_EQ(play().targetVehicleCount, 4);
  for (int i = 0; i < 3; ++i) play().AddScore();
  EXPECT_EQ(wins, 0);
  play().AddScore();
  EXPECT_EQ(wins, 1);
  // A fifth arrival against a target of 4: the win belongs to reaching the target, not to being
  // past it.
  play().AddScore();
  EXPECT_EQ(wins, 1) << "past the target nothing more is raised";
}

// The parking mode keeps its own panel: the traffic title is left alone, and no game panel is looked for.
TEST_F(PlayManagerTest, AModeWithItsOwnPanelLeavesTheTitleAlone) {
  carCount = 0;
  // With no cars, the target comes from this count, so two arrivals win.
  gridVehicleCount = 2;
  writesLevelTitle = false;
  // Capturing begins before the scene starts so that warnings logged during startup are checked
  // too.
  gw::LogCapture log;
  StartScene();
  EXPECT_EQ(play().targetVehicleCount, 2);
  EXPECT_EQ(panel().currentLevelNumberText->text(), "Level 1") << "written by the experience bar only";
  EXPECT_EQ(play().gamePanelView, nullptr);
  play().AddScore();
  play().AddScore();
  EXPECT_EQ(wins, 1);
  for (const gw::LogLine& line : log.lines()) EXPECT_NE(line.type, gw::LogType::Warning) << line.message;
}

TEST_F(PlayManagerTest, ALevelWithoutCarsCannotBeWonByArrivals) {
  carCount = 0;
  StartScene();
  EXPECT_EQ(play().targetVehicleCount, 0);
  play().AddScore();
  EXPECT_EQ(wins, 0);
}

// The title counts the moves down; the release that spends the last move shows the plain title and loses
// nothing by itself: the level is lost only if cars are left once the traffic has settled.
TEST_F(PlayManagerTest, TheMoveBudgetCountsDownAndRunsOut) {
  levels[0]->moveCount = 3;
  StartScene();
  ASSERT_TRUE(play().DoesLevelHaveMoveCount());
  gw::TextLabel& title = *panel().currentLevelNumberText;
  EXPECT_EQ(title.text(), "Moves: 3");
  EXPECT_EQ(panel().currentLevelSubText->text(), "Level 1");
  play().DecreaseMoveCount();
  EXPECT_EQ(title.text(), "Moves: 2");
  play().DecreaseMoveCount();
  EXPECT_EQ(title.text(), "Moves: 1");
  // The third of three moves takes the budget to 0, so the level name returns to the title and the
  // sub text is hidden.
  play().DecreaseMoveCount();
  EXPECT_EQ(title.text(), "Level 1");
  EXPECT_FALSE(panel().currentLevelSubText->gameObject().activeSelf());
  EXPECT_EQ(loses, 0);
  EXPECT_TRUE(gw::Haptics::Recorded().empty());
  EXPECT_TRUE(play().AreMovesSpent());
  play().DecreaseMoveCount();
  EXPECT_EQ(play().moveCount, 0) << "a spent budget does not go below zero";
  EXPECT_EQ(loses, 0);
  // No car has arrived here, so this call raises the loss and its single haptic.
  play().LoseIfNotCleared();
  EXPECT_EQ(loses, 1);
  EXPECT_EQ(gw::Haptics::Recorded(), std::vector<gw::HapticKind>{gw::HapticKind::HeavyImpact});
}

TEST_F(PlayManagerTest, ASpentBudgetLosesNothingOnceEveryCarArrived) {
  levels[0]->moveCount = 1;
  StartScene();
  play().DecreaseMoveCount();
  // Arrivals still count after the budget is spent; reaching the target here leaves
  // LoseIfNotCleared nothing to lose.
  for (int i = 0; i < play().targetVehicleCount; ++i) play().AddScore();
  play().LoseIfNotCleared();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(loses, 0);
}

TEST_F(PlayManagerTest, ALevelWithoutABudgetHasNoMoveCount) {
  StartScene();
  EXPECT_FALSE(play().DoesLevelHaveMoveCount());
  EXPECT_EQ(panel().currentLevelNumberText->text(), "Level 1");
}

}  // namespace FlowTests
