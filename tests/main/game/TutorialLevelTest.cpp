// The shipped tutorials played as a player would, with real taps. Level 4: the panel shows its first text
// with the hand over the light, a tap on the light moves it to the next step, the first car out finishes
// it (saved, and the game panel back), and playing the level again shows no tutorial. Level 7: the route
// is shown first, then the hand points at the orange car; the key it drives over moves the hand to the
// light, and the tap on the light finishes the tutorial.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "flow/data/LevelData.h"
#include "flow/data/TutorialData.h"
#include "main/game/GameContent.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/data/JsonFields.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"
#include "ui/tutorial/TutorialPanelView.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kDoubleLane = 3;  // list position of level 4
constexpr int kTheKey = 6;      // list position of level 7
using Tessaly::SaveManager::SaveManager;

class TutorialLevelTest : public ::testing::Test {
 protected:
  TutorialLevelTest() {
    SaveManager::UseStore(&store);
    game::RegisterGameContent();
  }
  ~TutorialLevelTest() override { SaveManager::UseStore(nullptr); }

  void PlayLevel(int listPosition) {
    SaveManager::SaveValue("LevelData", Ombrin::Holders::LevelData{listPosition, listPosition, 0, 0});
    if (started_) {
      gw::World::Current().LoadScene("PlayScene");
    } else {
      runtime.Start("PlayScene");
      started_ = true;
    }
    Run(1.f);
  }
  void Run(float seconds) { runtime.engine().RunSeconds(seconds, kFrame); }

  static TutorialPanelView& Panel() { return *gw::FindObjectOfType<TutorialPanelView>(true); }
  static bool PanelShown() {
    const gw::GameObject& object = Panel().gameObject();
    return object.activeInHierarchy() && object.transform().localScale().x > 0.99f;
  }
  static gw::Vector3 ScreenOf(const gw::Vector3& world) {
    return gw::Camera::main()->WorldToScreenPoint(world);
  }
  // The middle of a light's tap box, on screen.
  static gw::Vector3 LightOnScreen(const char* name = "Light") {
    return ScreenOf(gw::GameObject::Find(name)->transform().position() + gw::Vector3(0.f, 1.15f, 0.f));
  }
  void Tap(const gw::Vector3& screen) {
    runtime.input().Tap({screen.x, screen.y});
    Run(0.2f);
  }
  static void ExpectPointerAt(const gw::Vector3& screen, const char* what) {
    const gw::Vector3 pointer = Panel().tutorialObj->position();
    EXPECT_NEAR(pointer.x, screen.x, 40.f) << "the hand points at " << what;
    EXPECT_NEAR(pointer.y, screen.y, 60.f) << "the hand points at " << what;
  }
  bool SavedAsCompleted(size_t tutorial = 0) const {
    TutorialData saved;
    const std::optional<std::string> text = store.Load("TutorialData");
    if (!text || gw::FromJsonText(*text, saved, {.rejectUnknownFields = false, .resolveRef = nullptr}))
      return false;
    return tutorial < saved.tutorialItems.size() && saved.tutorialItems[tutorial].isCompleted;
  }

  const gw::testing::TempFolder folder{"tutorial-level"};
  gw::SaveStore store{folder.path()};
  gw::LogCapture log;
  gw::GameRuntime runtime{GW_ASSETS_DIR, 1};

 private:
  bool started_ = false;
};

TEST_F(TutorialLevelTest, ATapOnTheLightAdvancesTheTutorialAndAReplayShowsNone) {
  PlayLevel(kDoubleLane);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Panel().tutorialText->text(), "One light holds both lanes: tap it!");
  ExpectPointerAt(LightOnScreen(), "the light");

  Tap(LightOnScreen());
  EXPECT_EQ(Panel().tutorialStepIndex, 1);
  EXPECT_EQ(Panel().tutorialText->text(), "Both convoys go on one green light");

  Run(6.f);  // the first car out finishes the tutorial, the last one wins the level
  EXPECT_TRUE(SavedAsCompleted());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(log.Contains("", gw::LogType::Warning)) << "the play scene runs without warnings";
  EXPECT_FALSE(log.Contains("", gw::LogType::Error));

  PlayLevel(kDoubleLane);
  EXPECT_FALSE(PanelShown()) << "a passed tutorial does not play again";
  EXPECT_FALSE(Panel().IsPlaying());
  EXPECT_EQ(Panel().tutorialText->text(), "");
}

TEST_F(TutorialLevelTest, ThePathTutorialFollowsTheCarOverTheKeyToTheLight) {
  PlayLevel(kTheKey);
  ASSERT_TRUE(PanelShown());
  EXPECT_TRUE(Panel().pathTutorial->activeInHierarchy());
  EXPECT_FALSE(Panel().hand->activeInHierarchy());
  EXPECT_EQ(Panel().tutorialText->text(), "The orange cars drive over the key");

  Run(3.5f);
  EXPECT_TRUE(Panel().hand->activeInHierarchy());
  EXPECT_EQ(Panel().tutorialText->text(), "Tap an orange car to send it");
  const gw::Vector3 car = ScreenOf(gw::GameObject::Find("Car_Orange_1")->transform().position());
  ExpectPointerAt(car, "the orange car");

  Tap(car);
  EXPECT_EQ(Panel().tutorialStepIndex, 1) << "the first car tap is the step the panel starts at";
  Run(2.f);  // the orange head car drives over the key
  EXPECT_EQ(Panel().tutorialStepIndex, 2);
  EXPECT_EQ(Panel().tutorialText->text(), "The key opened the padlock: tap the light");
  ExpectPointerAt(LightOnScreen("LockedLight"), "the light");

  Run(1.f);  // the padlock has flown off
  Tap(LightOnScreen("LockedLight"));
  EXPECT_TRUE(SavedAsCompleted(1));
  Run(1.f);
  EXPECT_FALSE(PanelShown());
}

}  // namespace
