// The shipped tutorial of level 4 played as a player would: the panel shows its first text with the hand
// over the light, a real tap on the light moves it to the next step, the first car out finishes it (saved,
// and the game panel back), and playing the level again shows no tutorial.
#include <gtest/gtest.h>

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
using Tessaly::SaveManager::SaveManager;

class TutorialLevelTest : public ::testing::Test {
 protected:
  TutorialLevelTest() {
    SaveManager::UseStore(&store);
    game::RegisterGameContent();
  }
  ~TutorialLevelTest() override { SaveManager::UseStore(nullptr); }

  void PlayDoubleLane() {
    SaveManager::SaveValue("LevelData", Ombrin::Holders::LevelData{kDoubleLane, kDoubleLane, 0, 0});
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
  // The middle of the light's tap box, on screen.
  static gw::Vector3 LightOnScreen() {
    const gw::GameObject* light = gw::GameObject::Find("Lights/Light");
    if (!light) light = gw::GameObject::Find("Light");
    return ScreenOf(light->transform().position() + gw::Vector3(0.f, 1.15f, 0.f));
  }
  bool SavedAsCompleted() const {
    TutorialData saved;
    const std::optional<std::string> text = store.Load("TutorialData");
    if (!text || gw::FromJsonText(*text, saved, {.rejectUnknownFields = false, .resolveRef = nullptr}))
      return false;
    return !saved.tutorialItems.empty() && saved.tutorialItems[0].isCompleted;
  }

  const gw::testing::TempFolder folder{"tutorial-level"};
  gw::SaveStore store{folder.path()};
  gw::LogCapture log;
  gw::GameRuntime runtime{GW_ASSETS_DIR, 1};

 private:
  bool started_ = false;
};

TEST_F(TutorialLevelTest, ATapOnTheLightAdvancesTheTutorialAndAReplayShowsNone) {
  PlayDoubleLane();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Panel().tutorialText->text(), "One light holds both lanes: tap it!");
  const gw::Vector3 pointer = Panel().tutorialObj->position();
  const gw::Vector3 light = LightOnScreen();
  EXPECT_NEAR(pointer.x, light.x, 40.f) << "the hand points at the light";
  EXPECT_NEAR(pointer.y, light.y, 60.f) << "the hand points at the light";

  runtime.input().Tap({light.x, light.y});
  Run(0.2f);
  EXPECT_EQ(Panel().tutorialStepIndex, 1);
  EXPECT_EQ(Panel().tutorialText->text(), "Both convoys go on one green light");

  Run(6.f);  // the first car out finishes the tutorial, the last one wins the level
  EXPECT_TRUE(SavedAsCompleted());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(log.Contains("", gw::LogType::Warning)) << "the play scene runs without warnings";
  EXPECT_FALSE(log.Contains("", gw::LogType::Error));

  PlayDoubleLane();
  EXPECT_FALSE(PanelShown()) << "a passed tutorial does not play again";
  EXPECT_FALSE(Panel().IsPlaying());
  EXPECT_EQ(Panel().tutorialText->text(), "");
}

}  // namespace
