#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "platform/app/Engine.h"
#include "platform/data/JsonFields.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/ObjectBuilders.h"
#include "support/TempFolder.h"
#include "ui/panels/GamePanelView.h"
#include "ui/transitions/UIObjectTransition.h"
#include "ui/tutorial/TutorialPanelView.h"
#include "ui/views/UIManager.h"

namespace TutorialTests {

using Tessaly::SaveManager::SaveManager;

// A play scene built in code: a camera looking along +z, the data manager on a one-level list, the view
// switcher with the game panel and the tutorial panel (which plays its way in 0.05 s after it is
// enabled, scaling up in 0.2 s, as the shipped panel does), and "TutorialObjects" with one child per
// authored tutorial whose step targets stand 10 ahead of the camera, one unit apart across.
class TutorialPanelTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  TutorialPanelTest() {
    store = std::make_unique<gw::SaveStore>(folder.path());
    SaveManager::UseStore(store.get());
    levels.LevelSOList.emplace_back(&level);
    engine.world().SetBuildList({{"PlayScene", [this](gw::Scene&) { Populate(); }}});
  }
  ~TutorialPanelTest() override { SaveManager::UseStore(nullptr); }

  // An authored tutorial with `steps` texts "step 0", "step 1", ... and as many targets.
  TutorialItem& AddTutorial(int steps, bool forThisLevel = true) {
    TutorialItem& item = tutorials.tutorialItems.emplace_back();
    item.tutorialLevel = forThisLevel ? &level : &otherLevel;
    for (int i = 0; i < steps; ++i) item.tutorialTexts.push_back("step " + std::to_string(i));
    targetCounts.push_back(steps);
    return item;
  }
  // A saved record parallel to the authored list, with the tutorial at `index` finished.
  void SaveCompleted(int index) {
    TutorialData saved;
    saved.tutorialItems.resize(tutorials.tutorialItems.size());
    saved.tutorialItems[static_cast<size_t>(index)].isCompleted = true;
    SaveManager::SaveValue("TutorialData", saved);
  }

  // Loads the scene and runs its first frame.
  void StartScene() {
    engine.world().LoadScene("PlayScene");
    engine.Run(2, kFrame);
  }
  void RunSeconds(float seconds) { engine.RunSeconds(seconds, kFrame); }
  void Report(TutorialSteps step) { EventManager::ProgressTutorial.Invoke(step); }

  TutorialPanelView& panel() const { return *gw::FindObjectOfType<TutorialPanelView>(true); }
  GamePanelView& gamePanel() const { return *gw::FindObjectOfType<GamePanelView>(true); }
  std::string Text() const { return panel().tutorialText->text(); }
  bool PanelShown() const {
    const gw::GameObject& object = panel().gameObject();
    return object.activeInHierarchy() && object.transform().localScale().x > 0.5f;
  }
  // Where the pointer should be for step `step` of the first tutorial: the target's screen position.
  gw::Vector3 ScreenPositionOfTarget(int step) const {
    const gw::Transform& target =
        gw::GameObject::Find("TutorialObjects")->transform().GetChild(0).GetChild(step);
    return gw::Camera::main()->WorldToScreenPoint(target.position());
  }
  void ExpectPointerAtStep(int step) const {
    const gw::Vector3 expected = ScreenPositionOfTarget(step);
    const gw::Vector3 pointer = panel().tutorialObj->position();
    EXPECT_NEAR(pointer.x, expected.x, 1e-3f) << "step " << step;
    EXPECT_NEAR(pointer.y, expected.y, 1e-3f) << "step " << step;
  }
  std::optional<TutorialData> SavedTutorials() const {
    const std::optional<std::string> text = store->Load("TutorialData");
    if (!text) return std::nullopt;
    TutorialData value;
    if (gw::FromJsonText(*text, value, {.rejectUnknownFields = true, .resolveRef = nullptr}))
      return std::nullopt;
    return value;
  }

  bool withTargets = true;
  gw::testing::TempFolder folder{"tutorial-test"};
  std::unique_ptr<gw::SaveStore> store;
  Vellmark::LevelBuilder::Level level;
  Vellmark::LevelBuilder::Level otherLevel;
  LevelSOContainer levels;
  TutorialContainer tutorials;
  std::vector<int> targetCounts;
  gw::LogCapture log;
  gw::Engine engine;

 private:
  void Populate() {
    gw::GameObject& cameraObject = gw::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<gw::Camera>();

    DataManager& data = gw::GameObject::Create("DataManager").AddComponent<DataManager>();
    data.levelSoContainer = &levels;
    data._tutorialContainer = &tutorials;
    UIManager& ui = gw::GameObject::Create("UIManager").AddComponent<UIManager>();
    GamePanelView& game = gw::GameObject::Create("GamePanel").AddComponent<GamePanelView>();

    if (withTargets) {
      gw::GameObject& targets = gw::GameObject::Create("TutorialObjects");
      for (size_t t = 0; t < targetCounts.size(); ++t) {
        gw::GameObject& tutorial = gw::testing::Child("Tutorial", targets.transform());
        for (int i = 0; i < targetCounts[t]; ++i)
          gw::testing::Child("Target", tutorial.transform()).transform().SetPosition({1.f * i, 0.f, 10.f});
      }
    }

    gw::GameObject& root = gw::GameObject::Create("TutorialPanel");
    UIObjectTransition& transition = root.AddComponent<UIObjectTransition>();
    transition.turnOnAtStart = true;
    transition.turnOnDelayTime = 0.05f;
    transition.turnOnDuration = 0.2f;
    TutorialPanelView& view = root.AddComponent<TutorialPanelView>();
    view._dataManager = &data;
    view._tutorialContainer = &tutorials;
    view._uiManager = &ui;
    gw::GameObject& pointer = gw::testing::Child("Pointer", root.transform());
    view.tutorialObj = &pointer.transform();
    view.hand = &gw::testing::Child("Hand", pointer.transform());
    view.maskBackground = &gw::testing::Child("Mask", root.transform());
    view.tutorialText = &gw::testing::Child("Text", root.transform()).AddComponent<gw::TextLabel>();
    gw::GameObject& path = gw::testing::Child("PathDemonstration", root.transform());
    path.SetActive(false);
    view.pathTutorial = &path;

    ui.views = {&game, &view};
  }
};

TEST_F(TutorialPanelTest, AFinishedTutorialHidesThePanelJustAfterTheFirstFrameAndShowsNoText) {
  AddTutorial(2);
  SaveCompleted(0);
  StartScene();
  RunSeconds(1.f);
  EXPECT_FALSE(PanelShown()) << "its delayed way in does not bring it back";
  EXPECT_FALSE(panel().IsPlaying());
  EXPECT_EQ(Text(), "");
  Report(TutorialSteps::ActivateLight);
  EXPECT_EQ(panel().tutorialStepIndex, 0) << "a hidden tutorial takes no steps";
  EXPECT_FALSE(log.Contains("", gw::LogType::Warning));
}

TEST_F(TutorialPanelTest, ThreeTextsFinishOnTheThirdDistinctReport) {
  AddTutorial(3);
  StartScene();
  RunSeconds(0.5f);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Text(), "step 0");
  ExpectPointerAtStep(0);

  Report(TutorialSteps::ActivateLight);
  EXPECT_EQ(Text(), "step 1");
  ExpectPointerAtStep(1);
  Report(TutorialSteps::VehiclePlaced);
  EXPECT_EQ(Text(), "step 2");
  ExpectPointerAtStep(2);
  EXPECT_FALSE(SavedTutorials()->tutorialItems[0].isCompleted);

  Report(TutorialSteps::SelectCar);
  EXPECT_TRUE(log.Contains("progerssing tutor"));
  EXPECT_FALSE(panel().IsPlaying());
  EXPECT_TRUE(SavedTutorials()->tutorialItems[0].isCompleted) << "saved under \"TutorialData\"";
  EXPECT_TRUE(tutorials.tutorialItems[0].isCompleted) << "the authored item is marked too";
  RunSeconds(0.6f);
  EXPECT_FALSE(PanelShown()) << "opening the game panel hid the tutorial";
  EXPECT_TRUE(gamePanel().gameObject().activeInHierarchy());
  EXPECT_FALSE(log.Contains("", gw::LogType::Warning));
}

// tutorialStep starts at SelectCar; a report equal to the last one does not count.
TEST_F(TutorialPanelTest, OnlyAReportThatDiffersFromTheLastOneAdvances) {
  struct Case {
    std::vector<TutorialSteps> reports;
    int expectedIndex;
  };
  using enum TutorialSteps;
  const Case cases[] = {
      {{SelectCar}, 0},
      {{ActivateLight, ActivateLight}, 1},
      {{ActivateLight, SelectCar}, 2},
      {{VehiclePlaced, VehiclePlaced, SelectTarget}, 2},
  };
  AddTutorial(4);
  for (const Case& c : cases) {
    StartScene();
    RunSeconds(0.1f);
    for (const TutorialSteps step : c.reports) Report(step);
    EXPECT_EQ(panel().tutorialStepIndex, c.expectedIndex) << "after " << c.reports.size() << " reports";
    EXPECT_EQ(Text(), "step " + std::to_string(c.expectedIndex));
  }
}

TEST_F(TutorialPanelTest, TheMaskIsHiddenForTheWholeTutorialWhenTheBackgroundIsOff) {
  for (const bool backgroundOff : {false, true}) {
    tutorials.tutorialItems.clear();
    targetCounts.clear();
    AddTutorial(2).isBackgroundOff = backgroundOff;
    StartScene();
    RunSeconds(0.5f);
    Report(TutorialSteps::ActivateLight);
    EXPECT_EQ(panel().maskBackground->activeSelf(), !backgroundOff) << backgroundOff;
  }
}

TEST_F(TutorialPanelTest, APathTutorialShowsTheDemonstrationThenTheHandAtStepOneAfterFourSeconds) {
  AddTutorial(3).isPathTutorial = true;
  StartScene();
  RunSeconds(0.5f);
  EXPECT_FALSE(panel().hand->activeSelf());
  EXPECT_TRUE(panel().pathTutorial->activeSelf());
  EXPECT_EQ(Text(), "step 0");
  ExpectPointerAtStep(0);

  RunSeconds(3.4f);  // 3.9 s after the first frame
  EXPECT_FALSE(panel().hand->activeSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(panel().hand->activeSelf());
  EXPECT_FALSE(panel().pathTutorial->activeSelf());
  EXPECT_EQ(panel().tutorialStepIndex, 1);
  EXPECT_EQ(Text(), "step 1");
  ExpectPointerAtStep(1);
}

// A player who takes steps while the route is still demonstrated: the end of the demonstration moves on
// by one as usual, but never past the last step (which has no text to show).
TEST_F(TutorialPanelTest, StepsTakenDuringThePathDemonstrationNeverRunPastTheLastStep) {
  struct Case {
    int texts;
    int expectedIndex;
  };
  for (const Case c : {Case{2, 1}, Case{3, 2}}) {
    tutorials.tutorialItems.clear();
    targetCounts.clear();
    AddTutorial(c.texts).isPathTutorial = true;
    StartScene();
    RunSeconds(1.f);
    Report(TutorialSteps::SelectTarget);
    EXPECT_EQ(panel().tutorialStepIndex, 1);
    RunSeconds(4.f);
    EXPECT_TRUE(panel().hand->activeSelf()) << c.texts << " texts";
    EXPECT_EQ(panel().tutorialStepIndex, c.expectedIndex) << c.texts << " texts";
    EXPECT_TRUE(panel().IsPlaying()) << c.texts << " texts";
  }
  EXPECT_FALSE(log.Contains("", gw::LogType::Warning));
}

TEST_F(TutorialPanelTest, ReportsAfterTheLevelIsDecidedAreIgnored) {
  AddTutorial(2);
  StartScene();
  RunSeconds(0.1f);
  EventManager::SetLose.Invoke();
  Report(TutorialSteps::ActivateLight);
  EXPECT_EQ(panel().tutorialStepIndex, 0);
}

// What the authored data can leave out: the panel hides (with a warning when the tutorial was meant to
// play) and the scene goes on.
TEST_F(TutorialPanelTest, MissingTutorialPiecesHideThePanel) {
  struct Case {
    const char* name;
    bool forThisLevel;
    bool withTargets;
    int targets;  // authored targets of the tutorial, as many texts as that plus `extraTexts`
    int extraTexts;
    const char* warning;
  };
  const Case cases[] = {
      {"no tutorial for the level", false, true, 2, 0, nullptr},
      {"no TutorialObjects", true, false, 2, 0, "has no target for step 0"},
      {"fewer targets than texts", true, true, 1, 1, "has no target for step 1"},
  };
  for (const Case& c : cases) {
    tutorials.tutorialItems.clear();
    targetCounts.clear();
    withTargets = c.withTargets;
    TutorialItem& item = AddTutorial(c.targets, c.forThisLevel);
    for (int i = 0; i < c.extraTexts; ++i) item.tutorialTexts.push_back("extra");
    gw::LogCapture caseLog;
    StartScene();
    RunSeconds(0.5f);
    if (c.extraTexts > 0) {
      EXPECT_TRUE(PanelShown()) << c.name;
      Report(TutorialSteps::ActivateLight);
      RunSeconds(0.5f);
    }
    EXPECT_FALSE(PanelShown()) << c.name;
    EXPECT_FALSE(panel().IsPlaying()) << c.name;
    if (c.warning) {
      EXPECT_TRUE(caseLog.Contains(c.warning, gw::LogType::Warning)) << c.name;
    } else {
      EXPECT_FALSE(caseLog.Contains("", gw::LogType::Warning)) << c.name;
    }
  }
}

}  // namespace TutorialTests
