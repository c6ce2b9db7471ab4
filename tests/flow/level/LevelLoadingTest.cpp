#include <vector>

#include "LevelFlowSupport.h"
#include "core/events/EventManager.h"
#include "flow/level/LevelLoader.h"
#include "flow/level/LoadingController.h"
#include "platform/log/Debug.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/panels/MainMenuPanel.h"

namespace LevelTests {

using LoadingSceneTest = LevelFlowTest;
using PlaySceneTest = LevelFlowTest;

// The bar runs from empty to full over exactly the loading duration (1 s: 16 frames), eased in and out, with
// the loading panel up; the frame it fills, the main menu replaces the panel. The menu shows the saved level.
TEST_F(LoadingSceneTest, TheBarFillsOverTheLoadingDurationThenTheMainMenuReplacesThePanel) {
  SaveLevel(2, 6);
  Load("Loading");
  const LoadingController& loading = *Find<LoadingController>();
  gw::Image& bar = *loading.loadingBar;
  for (int frame = 1; frame < 16; ++frame) {
    engine.Tick(kFrame);
    EXPECT_LT(bar.fillAmount, 1.f) << frame;
    EXPECT_FALSE(loading.mainMenu->activeSelf()) << "hidden until the bar is full, frame " << frame;
    EXPECT_TRUE(loading.loadingPanel->activeSelf()) << frame;
    if (frame == 8) {
      EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f) << "half way at half time";
    }
    if (frame == 2) {
      EXPECT_LT(bar.fillAmount, 0.01f) << "the fill starts slowly";
    }
  }
  engine.Tick(kFrame);
  EXPECT_FLOAT_EQ(bar.fillAmount, 1.f);
  EXPECT_TRUE(loading.mainMenu->activeSelf());
  EXPECT_FALSE(loading.loadingPanel->activeSelf());
  engine.Tick(kFrame);
  EXPECT_EQ(Find<MainMenuPanel>()->levelText->text(), "Level 7");

  engine.RunSeconds(3.f, kFrame);
  EXPECT_EQ(ActiveScene(), "Loading") << "the disabled level loader waits for the play button";
  EXPECT_FALSE(Find<LevelLoader>()->enabled());
}

// The menu's play button asks the loading controller to start the game: the level loader wakes on the next
// frame and loads the play scene, whose first frame builds the saved level.
TEST_F(LoadingSceneTest, ThePlayButtonLoadsThePlaySceneWithTheSavedLevel) {
  SaveLevel(1, 1);
  Load("Loading");
  engine.RunSeconds(1.f, kFrame);
  Find<MainMenuPanel>()->playButton->Click();
  engine.Tick(kFrame);
  ASSERT_EQ(ActiveScene(), "PlayScene");
  engine.Tick(kFrame);
  const EnvironmentGenerator& generator = *Find<EnvironmentGenerator>();
  EXPECT_EQ(generator.currentLevel.get(), &level(1));
  ASSERT_TRUE(generator.environment());
  EXPECT_EQ(generator.environment()->name(), "Level 2 Content(Clone)");
}

// The content is built at the origin (whatever its template says) with the template's rotation, injected
// before it wakes, before the counters' first frame, and the path graph is rescanned over its waypoints.
TEST_F(PlaySceneTest, EachAttemptBuildsTheCurrentLevelInjectedAtTheOriginAndRescansThePaths) {
  SaveLevel(2, 2);
  Load("PlayScene");
  engine.Tick(kFrame);
  const gw::GameObject* content = Find<EnvironmentGenerator>()->environment();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->name(), "Level 3 Content(Clone)");
  EXPECT_TRUE(content->transform().position() == gw::Vector3::zero());
  EXPECT_TRUE(content->transform().eulerAngles() == gw::Vector3(0, 90, 0))
      << content->transform().eulerAngles();

  const ContentProbe& probe = *Find<ContentProbe>();
  EXPECT_TRUE(probe.injectedAtAwake);
  EXPECT_EQ(probe.dataManager.get(), Find<DataManager>());
  EXPECT_TRUE(probe.positionAtAwake == gw::Vector3(2, 0, 0))
      << "placed before it woke: " << probe.positionAtAwake;
  EXPECT_EQ(Find<ProbeCounter>()->counted, 1) << "the counters see the built level on their first frame";

  const gw::NavGraph& graph = gw::NavGraphHolder::Active()->graph(0);
  ASSERT_EQ(graph.nodeCount(), 4) << "the holder's own first scan ran before the content existed";
  EXPECT_TRUE(graph.nodePosition(0) == gw::Vector3(0, 0, -1)) << graph.nodePosition(0);
}

// Restarts and losses replay the level, wins move on and the list loops from its loop start; every attempt
// is a fresh play scene with exactly one copy of its level's content. A level without content is played
// with a warning and nothing built.
TEST_F(PlaySceneTest, RestartsAndLossesReplayTheLevelAndWinsLoopThroughTheList) {
  Load("PlayScene");
  engine.Tick(kFrame);
  enum class Outcome { Restart, Loss, Win };
  struct Step {
    Outcome outcome;
    int real, fake;
    const char* content;  // null: the bare level
  };
  const std::vector<Step> steps = {
      {Outcome::Restart, 0, 0, "Level 1 Content(Clone)"},
      {Outcome::Win, 1, 1, "Level 2 Content(Clone)"},
      {Outcome::Loss, 1, 1, "Level 2 Content(Clone)"},
      {Outcome::Win, 2, 2, "Level 3 Content(Clone)"},
      {Outcome::Win, 3, 3, nullptr},
      {Outcome::Win, 1, 4, "Level 2 Content(Clone)"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    gw::Ref<ContentProbe> previous = Find<ContentProbe>();
    gw::LogCapture log;
    switch (step.outcome) {
      case Outcome::Restart:
        EventManager::RestartLevel.Invoke();
        break;
      case Outcome::Loss:
        EventManager::SetLose.Invoke();
        EventManager::OpenNextLevel.Invoke(false);
        break;
      case Outcome::Win:
        EventManager::SetWin.Invoke();
        EventManager::OpenNextLevel.Invoke(true);
        break;
    }
    engine.Run(2, kFrame);
    EXPECT_FALSE(previous) << "step " << i << ": the previous attempt is gone";
    EXPECT_EQ(Find<DataManager>()->levelData.RealLevelIndex, step.real) << i;
    EXPECT_EQ(SavedLevel().FakeLevelIndex, step.fake) << i;
    const std::vector<ContentProbe*> probes = gw::FindObjectsOfType<ContentProbe>();
    const gw::GameObject* content = Find<EnvironmentGenerator>()->environment();
    if (!step.content) {
      EXPECT_FALSE(content) << i;
      EXPECT_TRUE(probes.empty()) << i;
      EXPECT_TRUE(log.Contains("Level 'Bare' has no environment to build", gw::LogType::Warning)) << i;
      continue;
    }
    ASSERT_TRUE(content) << i;
    EXPECT_EQ(content->name(), step.content) << i;
    EXPECT_EQ(probes.size(), 1u) << i;
  }
}

}  // namespace LevelTests
