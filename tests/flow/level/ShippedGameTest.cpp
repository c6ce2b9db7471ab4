// The game as it ships, from build index 0: the boot scene sets up the application's services, the loading
// scene fills its bar and shows the main menu, and a tap on the play button opens the play scene, which
// builds the first level; the camera rig stands where that level puts it and opens with the move from the
// start view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/camera/CameraController.h"
#include "flow/data/Level.h"
#include "flow/level/EnvironmentGenerator.h"
#include "flow/level/ProjectContext.h"
#include "main/game/GameContent.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "services/remote/RemoteConfigData.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"
#include "ui/panels/GeneralButtonController.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A save store of its own for the run, removed with its folder however the test ends.
class ShippedGameTest : public ::testing::Test {
 protected:
  ShippedGameTest() { Tessaly::SaveManager::SaveManager::UseStore(&store); }
  ~ShippedGameTest() override { Tessaly::SaveManager::SaveManager::UseStore(nullptr); }

  // From build index 0 through the loading scene's menu and its play button into the play scene.
  void StartThePlayScene() {
    ReachTheMenu();
    TapButton(*gw::GameObject::Find("Canvas/MainMenu/MenuPanel/PlayButton"));
    runtime.engine().Run(4, kFrame);
    ASSERT_EQ(runtime.world().activeScene().name(), "PlayScene");
  }

  void ReachTheMenu() {
    runtime.Start("");
    runtime.engine().Run(2, kFrame);
    gw::Transform* menu = gw::GameObject::Find("Canvas")->transform().Find("MainMenu");
    ASSERT_TRUE(menu);
    for (int frames = 0; !menu->gameObject().activeSelf() && frames < 600; ++frames) runtime.Tick(kFrame);
  }

  // The shown button of that name, whatever canvas holds it.
  static const gw::GameObject* ShownButton(const std::string& name) {
    for (const gw::Button* button : gw::FindObjectsOfType<gw::Button>()) {
      if (button->gameObject().name() == name && button->gameObject().activeInHierarchy())
        return &button->gameObject();
    }
    return nullptr;
  }

  static const gw::GameObject* ObjectNamed(const std::string& name) {
    const gw::GameObject* found = nullptr;
    gw::World::Current().ForEachObject([&](gw::GameObject& object) {
      if (!found && object.name() == name) found = &object;
    });
    return found;
  }
  static gw::Rect ScreenRectOf(const gw::GameObject& object) {
    return object.GetComponent<gw::RectTransform>()->screenRect();
  }

  // Taps the button and counts the clicks heard over the next frames.
  int ClicksOfATapOn(const gw::GameObject* button) {
    if (!button) return -1;
    gw::AudioDevice::Current().ClearPlays();
    TapButton(*button);
    runtime.engine().Run(4, kFrame);
    const std::vector<gw::AudioPlayRecord>& plays = gw::AudioDevice::Current().plays();
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const gw::AudioPlayRecord& play) {
      return play.clip == "ButtonTick";
    }));
  }

  void TapButton(const gw::GameObject& button) {
    const gw::Rect rect = button.GetComponent<gw::RectTransform>()->screenRect();
    runtime.input().Tap({rect.center().x, static_cast<float>(gw::Screen::height()) - rect.center().y});
  }

  const gw::GameObject* RestartButton() const {
    for (const GeneralButtonController* button : gw::FindObjectsOfType<GeneralButtonController>()) {
      if (button->buttonType == GeneralButtonTypes::Restart) return &button->gameObject();
    }
    return nullptr;
  }

  const gw::testing::TempFolder folder{"shipped-game"};
  gw::SaveStore store{folder.path()};
  gw::GameRuntime runtime{GW_ASSETS_DIR, 1};
};

TEST_F(ShippedGameTest, BootLoadingMenuAndPlayButtonLeadIntoThePlayScene) {
  game::RegisterGameContent();
  gw::LogCapture log;
  runtime.Start("");
  ASSERT_EQ(runtime.world().activeScene().name(), "Boot");
  runtime.engine().Run(2, kFrame);
  ASSERT_EQ(runtime.world().activeScene().name(), "Loading");

  gw::Transform* menu = gw::GameObject::Find("Canvas")->transform().Find("MainMenu");
  ASSERT_TRUE(menu) << "the main menu waits, inactive, under the canvas";
  int frames = 0;
  while (!menu->gameObject().activeSelf() && frames < 600) {
    runtime.Tick(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 2.5f, 2 * kFrame) << "the authored loading time";

  const gw::Rect button = gw::GameObject::Find("Canvas/MainMenu/MenuPanel/PlayButton")
                              ->GetComponent<gw::RectTransform>()
                              ->screenRect();
  runtime.input().Tap({button.center().x, static_cast<float>(gw::Screen::height()) - button.center().y});
  runtime.engine().Run(4, kFrame);
  ASSERT_EQ(runtime.world().activeScene().name(), "PlayScene");
  EXPECT_EQ(gw::FindObjectsOfType<ProjectContext>().size(), 1u) << "the boot scene's services live on";
  const EnvironmentGenerator& generator = *gw::FindObjectOfType<EnvironmentGenerator>();
  ASSERT_TRUE(generator.currentLevel);
  const Vellmark::LevelBuilder::Level& level = *generator.currentLevel;
  EXPECT_EQ(generator.environment() != nullptr, static_cast<bool>(level.levelEnvironment));

  // The rig looks at the first level from its authored angle and depth, fitted to the level, and the view
  // blends there from the start camera.
  const CameraController& rig = *gw::FindObjectOfType<CameraController>();
  const gw::Quaternion angle = gw::Quaternion::Euler(level.cameraRotation);
  EXPECT_TRUE(rig.transform().rotation() == angle);
  const gw::Vector3 forward = angle * gw::Vector3::forward();
  EXPECT_NEAR(gw::Vector3::Dot(rig.transform().position(), forward),
              gw::Vector3::Dot(level.cameraPosition, forward), 1e-3f);
  EXPECT_GE(rig.playCamera->orthographicSize, rig.minFitSize);
  EXPECT_LE(rig.playCamera->orthographicSize, rig.maxFitSize);
  const gw::CameraBrain& brain = *gw::FindObjectOfType<gw::CameraBrain>();
  EXPECT_TRUE(brain.isBlending());
  runtime.engine().RunSeconds(2.f, kFrame);
  EXPECT_FALSE(brain.isBlending());
  EXPECT_TRUE(gw::Camera::main()->transform().position() == rig.playCamera->transform().position());

  for (const gw::LogLine& line : log.lines()) EXPECT_NE(line.type, gw::LogType::Error) << line.message;
}

// Each restart is a fresh load of the play scene, which carries a remote configuration holder of its own:
// the run keeps the boot scene's, fetched once, and the restart button's click outlives the reload.
TEST_F(ShippedGameTest, RestartsKeepOneRemoteConfigurationAndTheirClick) {
  game::RegisterGameContent();
  gw::LogCapture log;
  StartThePlayScene();
  for (int restart = 1; restart <= 5; ++restart) {
    SCOPED_TRACE(restart);
    runtime.engine().Run(60, kFrame);  // the game panel has opened
    const gw::GameObject* button = RestartButton();
    ASSERT_TRUE(button);
    gw::AudioDevice::Current().ClearPlays();
    TapButton(*button);
    runtime.engine().Run(4, kFrame);
    ASSERT_EQ(runtime.world().activeScene().name(), "PlayScene");
    EXPECT_EQ(gw::FindObjectsOfType<RemoteConfigData>(true).size(), 1u);

    const std::vector<gw::AudioPlayRecord>& plays = gw::AudioDevice::Current().plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const gw::AudioPlayRecord& play) {
      return play.clip == "ButtonTick";
    })) << "the restart button clicks";
    const std::vector<gw::AudioSource*> sources = gw::FindObjectsOfType<gw::AudioSource>();
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [](const gw::AudioSource* source) {
      return source->clip == "ButtonTick" && source->isPlaying();
    })) << "the reload must not cut the click";
  }
  EXPECT_EQ(log.Count("car_accident_configFalse"), 1) << "the records are fetched once per run";
}

// As the first level starts its name shows for a moment clear of the top bar and the experience bar; the
// top bar comes in at its full width on every drawn frame, never growing out of a dot.
TEST_F(ShippedGameTest, TheLevelNameShowsBrieflyClearOfTheTopBarWhichIsNeverADot) {
  game::RegisterGameContent();
  gw::LogCapture log;
  StartThePlayScene();
  const gw::GameObject* topBar = ObjectNamed("TopBar");
  gw::Transform* xpBarTransform = topBar ? topBar->transform().parent()->Find("CurrentLevel") : nullptr;
  const gw::GameObject* xpBar =
      xpBarTransform ? &xpBarTransform->gameObject() : nullptr;  // the experience bar
  const gw::GameObject* banner = ObjectNamed("LevelNameBanner");
  ASSERT_TRUE(topBar && xpBar && banner);
  const auto* group = banner->GetComponent<gw::CanvasGroup>();
  const auto* name = banner->transform().GetComponentInChildren<gw::TextLabel>(true);
  ASSERT_TRUE(group && name);
  float shown = 0.f;
  for (int frame = 0; frame < 240; ++frame) {
    runtime.Tick(kFrame);
    if (topBar->activeInHierarchy()) {
      EXPECT_NEAR(ScreenRectOf(*topBar).width, static_cast<float>(gw::Screen::width()), 1.f) << frame;
    }
    if (!banner->activeInHierarchy() || group->alpha <= 0.f) continue;
    shown += kFrame;
    EXPECT_EQ(name->text(), "First Light");
    for (const gw::GameObject* bar : {topBar, xpBar})
      EXPECT_FALSE(ScreenRectOf(*banner).Overlaps(ScreenRectOf(*bar))) << bar->name() << " at " << frame;
  }
  EXPECT_GT(shown, 1.f);
  EXPECT_LT(shown, 2.1f) << "a short banner";
  EXPECT_FALSE(banner->activeInHierarchy()) << "gone once it has faded";
  for (const gw::LogLine& line : log.lines()) EXPECT_NE(line.type, gw::LogType::Error) << line.message;
}

// The loading scene's menu has no sound manager, and the gear and Done are no panel buttons: all click,
// and the restart button, which clicks through the sound manager itself, is not heard twice.
TEST_F(ShippedGameTest, EveryButtonClicksOnce) {
  game::RegisterGameContent();
  gw::LogCapture log;
  ReachTheMenu();
  EXPECT_EQ(ClicksOfATapOn(gw::GameObject::Find("Canvas/MainMenu/MenuPanel/PlayButton")), 1) << "PLAY";
  ASSERT_EQ(runtime.world().activeScene().name(), "PlayScene");
  runtime.engine().Run(60, kFrame);  // the game panel has opened
  EXPECT_EQ(ClicksOfATapOn(ShownButton("SettingsButton")), 1) << "the gear";
  runtime.engine().RunSeconds(1.f, kFrame);
  EXPECT_EQ(ClicksOfATapOn(ShownButton("DoneButton")), 1) << "Done";
  runtime.engine().RunSeconds(1.f, kFrame);
  EXPECT_EQ(ClicksOfATapOn(RestartButton()), 1) << "restart";

  for (const gw::LogLine& line : log.lines()) EXPECT_NE(line.type, gw::LogType::Error) << line.message;
}

}  // namespace
