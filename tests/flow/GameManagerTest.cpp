/*
 * Plays attempts from scene start to outcome and checks the referee's effects: level progress,
 * reward, panels, saves, analytics and run events. A test saves a starting level, loads the scene,
 * raises SetWin or SetLose, and moves on with OpenNextLevel, whose flag tells a win from a loss.
 * The level number is kept twice: RealLevelIndex is the position in the list and loops, while
 * FakeLevelIndex only counts up and decides the reward. Reports add one to the latter where they
 * show a level start.
 */
#include "FlowTestSupport.h"

#include <sstream>
#include <utility>

#include "platform/app/run/RunEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteDatabase.h"
#include "ui/views/UIManager.h"

namespace FlowTests {

using GameManagerTest = FlowTest;

// Win after win through the reloads: the list position runs to its end, jumps back to the loop start and
// goes on, while the number the player sees keeps counting; each win saves the record.
TEST_F(GameManagerTest, WinsAdvanceTheLevelAndLoopFromTheLoopStart) {
  SaveLevel(7, 7);
  StartScene();
  struct Step {
    int real, fake;
  };
  // The list ends at position 9, so the win there goes to 3 where 10 would follow, and the next
  // one to 4. The second number simply runs 8, 9, 10, 11.
  for (const Step expected : {Step{8, 8}, Step{9, 9}, Step{kLoopStart, 10}, Step{4, 11}}) {
    EventManager::SetWin.Invoke();
    EXPECT_EQ(game().GetCurrentGameState(), GameStates::GameOver);
    EXPECT_EQ(SavedLevel().RealLevelIndex, expected.real);
    EXPECT_EQ(SavedLevel().FakeLevelIndex, expected.fake);
    // True stands for a won level. This call sends the completed report and asks for the reload,
    // so the following frames bring up the next attempt.
    EventManager::OpenNextLevel.Invoke(true);
    engine.Run(2, kFrame);
    EXPECT_EQ(data().GetCurrentLevelSO(), levels[static_cast<size_t>(expected.real)].get());
    EXPECT_EQ(game().GetCurrentGameState(), GameStates::WaitingToStart) << "a fresh referee per attempt";
  }
  EXPECT_EQ(SceneReloader::reloads, 4);
  const std::vector<std::string> reports = Reports();
  // One start report from the first load, then a completed and a start report for each of the four
  // wins: 1 + 4 * 2 = 9.
  ASSERT_EQ(reports.size(), 9u);
  EXPECT_EQ(reports[0], "level_started 8");
  // The start report is the saved 7 plus one. By the time of the completed report the win has
  // already raised the count to 8, so nothing is added.
  EXPECT_EQ(reports[1], "level_completed 8") << "the number the start carried";
  EXPECT_EQ(reports[6], "level_started 11");
}

// A win whose save the store refuses (another process holds the write lock) still plays out: the panel
// shows the reward, the progress lives on in memory through the reload, and the next save writes it, the
// gold and the level together.
TEST_F(GameManagerTest, AWinWhoseSaveFailsIsShownKeptAndSavedLater) {
  SaveLevel(2, 2);
  // Taken as a copy, because the old store is destroyed by the next assignment.
  const std::filesystem::path folder = store->file().parent_path();
  // With no busy timeout a blocked save fails at once instead of waiting for the lock, which this
  // same thread holds.
  store = std::make_unique<gw::SaveStore>(folder, /*busyTimeoutMs=*/0);
  Tessaly::SaveManager::SaveManager::UseStore(store.get());
  StartScene();
  std::ostringstream events;
  const gw::RunEventOutput output(events);
  {
    gw::SqliteDatabase other(store->file());
    // Holds the write lock until the end of the block. It is declared after the database, so it is
    // released before the connection closes.
    gw::SqliteTransaction writeLock(other);
    EventManager::SetWin.Invoke();
    EXPECT_TRUE(winPanel().gameObject().activeSelf());
    // Count 2 selects the third coin entry, 30, so the gold shown is 25 + 30 = 55. The event gives
    // the level as 2 + 1 = 3.
    EXPECT_EQ(winPanel().rewards, std::vector<int>{30});
    EXPECT_EQ(panel().goldAmountText->text(), "$55");
    EXPECT_NE(events.str().find(R"("level":"warning","text":"Progress could not be saved)"),
              std::string::npos);
    EXPECT_NE(events.str().find(R"("name":"win","level":3,"reward":30,"saved":false)"), std::string::npos)
        << events.str();
    EventManager::OpenNextLevel.Invoke(true);
    engine.Run(2, kFrame);
    EXPECT_EQ(data().levelData.FakeLevelIndex, 3) << "the next attempt starts from the progress in memory";
    EXPECT_EQ(data().playerData.GoldAmount, 55);
  }
  // The lock is free by now, but nothing has tried to save again, so the store still has the
  // records from before the win.
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 2) << "nothing reached the store";
  EXPECT_EQ(SavedPlayer().GoldAmount, 25);
  // A diamond gain saves the level record along with the player record, which is how the earlier
  // win gets written too.
  EventManager::IncreaseDiamond.Invoke(1);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 3);
  EXPECT_EQ(SavedPlayer().GoldAmount, 55);
  EXPECT_EQ(SavedPlayer().DiamondAmount, 4);
}

TEST_F(GameManagerTest, TheRewardIsTheListEntryUntilItsLastPositionThenTheFixedAmount) {
  StartScene();
  struct Case {
    int fakeLevelIndex, reward;
  };
  // The list has five entries, 10 to 50. Position 4 is its last and already pays the fixed 100
  // instead of the 50 stored there.
  for (const Case c : {Case{0, 10}, Case{3, 40}, Case{4, 100}, Case{5, 100}, Case{250, 100}})
    EXPECT_EQ(game().RewardFor(c.fakeLevelIndex), c.reward) << c.fakeLevelIndex;
  coins.LevelCoinList.clear();
  EXPECT_EQ(game().RewardFor(0), 100) << "an empty list always pays the fixed amount";
}

// The reward reaches the economy (saved, shown) before the win panel opens, which gets the same reward.
TEST_F(GameManagerTest, AWinPaysSavesAndOpensTheWinPanel) {
  SaveLevel(2, 2);
  StartScene();
  EventManager::SetWin.Invoke();
  EXPECT_EQ(SavedPlayer().GoldAmount, 25 + 30);
  EXPECT_EQ(panel().goldAmountText->text(), "$55");
  EXPECT_TRUE(winPanel().gameObject().activeSelf());
  EXPECT_FALSE(panel().gameObject().activeSelf()) << "opening a view hides the others";
  EXPECT_EQ(winPanel().emojiCalls, 1);
  EXPECT_EQ(winPanel().rewards, std::vector<int>{30});
  ASSERT_EQ(gw::AudioDevice::Current().plays().size(), 1u);
  EXPECT_EQ(gw::AudioDevice::Current().plays()[0].clip, "Fanfare");

  // Raised again in the same attempt, both are ignored. Two seconds is longer than the delay of
  // the lose panel, so a late one would show up here.
  EventManager::SetWin.Invoke();
  EventManager::SetLose.Invoke();
  RunSeconds(2.f);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 3) << "only the first outcome counts";
  EXPECT_EQ(SavedPlayer().GoldAmount, 55);
  EXPECT_FALSE(lostPanel().gameObject().activeSelf());
}

TEST_F(GameManagerTest, ALoseFollowedByAWinShowsTheLosePanelAfterASecondAndPaysNothing) {
  SaveLevel(5, 5);
  StartScene();
  // Kept as the raw stored text, so a change to any field of the record would be noticed.
  const std::optional<std::string> levelRecord = store->Load("LevelData");
  EventManager::SetLose.Invoke();
  RunSeconds(0.5f);
  // Comes while the lose panel is still waiting. It must neither pay nor replace the loss already
  // decided.
  EventManager::SetWin.Invoke();
  EXPECT_EQ(game().GetCurrentGameState(), GameStates::GameOver);
  EXPECT_FALSE(lostPanel().gameObject().activeSelf()) << "not before the second is over";
  // 0.5 + 0.55 = 1.05 seconds, just past the delay of one second.
  RunSeconds(0.55f);
  EXPECT_TRUE(lostPanel().gameObject().activeSelf());
  EXPECT_FALSE(winPanel().gameObject().activeSelf());
  EXPECT_TRUE(winPanel().rewards.empty());
  EXPECT_EQ(SavedPlayer().GoldAmount, 25);
  EXPECT_EQ(store->Load("LevelData"), levelRecord) << "a loss saves nothing";

  gw::LogCapture log;
  EventManager::OpenNextLevel.Invoke(false);
  // A loss does not raise the count, and it is reported as it stands, 5, while the start report
  // gave 5 + 1 = 6.
  EXPECT_TRUE(log.Contains("Level Failed 5"));
  engine.Run(2, kFrame);
  EXPECT_EQ(data().GetCurrentLevelSO(), levels[5].get()) << "the same level again";
  EXPECT_EQ(Reports().at(1), "level_failed 5") << "one less than the start report";
}

// The lose screen names the reason reported with the loss that decided the attempt; later reasons and a
// loss without one leave the caption as it was.
TEST_F(GameManagerTest, TheLosePanelSaysWhyTheLevelWasLost) {
  StartScene();
  // The reason has to be reported before SetLose, since the first loss settles the caption. The
  // second pair arrives when the attempt is already over.
  EventManager::ReportLoseReason.Invoke(LoseReason::OutOfMoves);
  EventManager::SetLose.Invoke();
  EventManager::ReportLoseReason.Invoke(LoseReason::PedestrianHit);
  EventManager::SetLose.Invoke();
  RunSeconds(1.05f);
  ASSERT_TRUE(lostPanel().gameObject().activeSelf());
  EXPECT_EQ(lostPanel().caption->text(), "Out of moves!");
}

TEST(LoseCaptionTest, EveryReasonHasItsCaption) {
  const std::pair<LoseReason, const char*> cases[] = {
      {LoseReason::PedestrianHit, "You hit a pedestrian!"}, {LoseReason::PatrolHit, "You hit the patrol!"},
      {LoseReason::CarCrash, "The cars crashed!"},          {LoseReason::OutOfMoves, "Out of moves!"},
      {LoseReason::Unknown, "Don't give up, try again!"},
  };
  for (const auto& [reason, caption] : cases) EXPECT_EQ(LostPanelView::CaptionFor(reason), caption);
}

TEST_F(GameManagerTest, TheRunHearsTheStartAndTheDecidingOutcome) {
  SaveLevel(4, 4);
  std::ostringstream events;
  {
    // The output lives only inside this block, so the text is read after it has been closed.
    gw::RunEventOutput output(events);
    StartScene();
    EventManager::SetLose.Invoke();
    EventManager::SetWin.Invoke();
  }
  const std::string text = events.str();
  // The level is the number the player sees, 4 + 1, and the index is the list position as saved.
  EXPECT_NE(text.find(R"("name":"level_started","level":5,"index":4)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("name":"lose","level":5)"), std::string::npos) << text;
  EXPECT_EQ(text.find(R"("name":"win")"), std::string::npos) << text;
}

TEST_F(GameManagerTest, OnlyThePlaySceneReportsTheLevelStart) {
  gw::LogCapture log;
  StartScene("Loading");
  EXPECT_FALSE(log.Contains("Level Started"));
  EXPECT_TRUE(Reports().empty());
  StartScene();
  EXPECT_TRUE(log.Contains("Level Started 1"));
}

class TutorialSkipTest : public FlowTest {
 protected:
  // Call this before StartScene, as the saved list is read during the load. Each call saves the
  // whole authored list again, so both stay equally long.
  void AddTutorial(int levelIndex, bool completed) {
    TutorialItem item;
    item.tutorialLevel = levels[static_cast<size_t>(levelIndex)].get();
    item.isCompleted = completed;
    item.tutorialTexts = {"Tap the light"};
    tutorials.tutorialItems.push_back(item);
    // A saved list as long as the authored one, so the data manager leaves the authored flags alone.
    TutorialData saved;
    saved.tutorialItems = tutorials.tutorialItems;
    Save("TutorialData", saved);
  }
};

TEST_F(TutorialSkipTest, ACompletedTutorialLevelIsSkippedInTheLoopingPart) {
  AddTutorial(6, true);
  // A count of 13 is beyond the ten levels of the first pass, and that is what allows the
  // completed tutorial at position 6 to be skipped.
  SaveLevel(6, 13);
  gw::LogCapture log;
  StartScene();
  EXPECT_TRUE(log.Contains("There is tutorial for this level"));
  EXPECT_TRUE(log.Contains("Tutorial is completed"));
  // The skip raises both numbers as a win would, but sends no completed report.
  EXPECT_EQ(SavedLevel().RealLevelIndex, 7);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 14);
  EXPECT_EQ(SceneReloader::reloads, 1);
  // The reload was asked for during the start, so two more frames are needed before the next level
  // is in place.
  engine.Run(2, kFrame);
  EXPECT_EQ(data().GetCurrentLevelSO(), levels[7].get());
  EXPECT_EQ(log.Count("Level Completed"), 0) << "a skipped level is neither completed nor failed";
}

TEST_F(TutorialSkipTest, TutorialLevelsArePlayedOnTheFirstPassOrWhenNotCompleted) {
  struct Case {
    bool completed;
    int real, fake;
    const char* line;
  };
  // The first case is completed but still in the first pass, as 6 is below 10. The second is in
  // the looping part but not completed. A skip needs both conditions.
  for (const Case c : {Case{true, 6, 6, "There is tutorial for this level"},
                       Case{false, 6, 13, "Tutorial is not completed yet"}}) {
    // Leaves a single item per case, so the flag from the previous one cannot answer for this one.
    tutorials.tutorialItems.clear();
    AddTutorial(6, c.completed);
    SaveLevel(c.real, c.fake);
    SceneReloader::reloads = 0;
    gw::LogCapture log;
    StartScene();
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_FALSE(log.Contains("Tutorial is completed"));
    EXPECT_EQ(SceneReloader::reloads, 0);
    EXPECT_EQ(SavedLevel().RealLevelIndex, c.real);
  }
}

// A save from a longer list (or a bad debug jump) is brought back to the loop start, with a warning.
TEST_F(GameManagerTest, ARealLevelIndexOutsideTheListFallsBackToTheLoopStart) {
  // One value lies past the end of the ten entries and one before the start, so both bounds are
  // tested.
  for (const int saved : {14, -2}) {
    SaveLevel(saved, 20);
    gw::LogCapture log;
    StartScene();
    EXPECT_TRUE(log.Contains("outside the level list", gw::LogType::Warning)) << saved;
    EXPECT_EQ(data().levelData.RealLevelIndex, kLoopStart);
    EXPECT_EQ(data().GetCurrentLevelSO(), levels[kLoopStart].get());
    // The play counters must end up with the corrected level as well, not just the data manager.
    EXPECT_EQ(play().levelData.get(), levels[kLoopStart].get());
  }
}

TEST_F(GameManagerTest, AWinRaisedWhileTheRefereeIsDisabledChangesNothing) {
  StartScene();
  game().SetEnabled(false);
  EventManager::SetWin.Invoke();
  // The outcome was not used up by the ignored win, so the referee can still decide the attempt
  // after it is enabled again.
  EXPECT_FALSE(game().triggerOnce);
  EXPECT_EQ(SavedLevel().FakeLevelIndex, 0);
  game().SetEnabled(true);
  // The count would be 2 if enabling added a handler on top of one that was still registered.
  EXPECT_EQ(EventManager::SetWin.HandlerCount(), 1u) << "one handler after disable and enable";
}

}  // namespace FlowTests
