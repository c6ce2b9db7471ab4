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
#include "platform/ui/RectTransform.h"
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
    runtime.Start("");
    runtime.engine().Run(2, kFrame);
    gw::Transform* menu = gw::GameObject::Find("Canvas")->transform().Find("MainMenu");
    ASSERT_TRUE(menu);
    for (int frames = 0; !menu->gameObject().activeSelf() && frames < 600; ++frames) runtime.Tick(kFrame);
    TapButton(*gw::GameObject::Find("Canvas/MainMenu/MenuPanel/PlayButton"));
    runtime.engine().Run(4, kFrame);
    ASSERT_EQ(runtime.world().activeScene().name(), "PlayScene");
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

  // The rig stands where the first level says and the view blends there from the start camera.
  const CameraController& rig = *gw::FindObjectOfType<CameraController>();
  EXPECT_TRUE(rig.transform().position() == level.cameraPosition) << rig.transform().position();
  EXPECT_TRUE(rig.transform().rotation() == gw::Quaternion::Euler(level.cameraRotation));
  EXPECT_FLOAT_EQ(rig.playCamera->orthographicSize, level.cameraDistance);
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

}  // namespace
