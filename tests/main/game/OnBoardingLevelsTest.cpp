// The hints of the shipped early levels as a new player meets them, through the real input path (screen
// taps fed to the game). Level 1, from the boot scene and the menu's PLAY button: a pulsing hand points at
// the light and taps elsewhere are absorbed; tapping the light removes the hand and the level is won; played
// again after passing it (the development menu's level jump), no hint shows and nothing is blocked. Level 2:
// the convoy message blocks taps for its first 5.5 s. Level 3: the hand shows the two lights in order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/events/CheatEventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelData.h"
#include "flow/level/EnvironmentGenerator.h"
#include "main/game/GameContent.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/interaction/PlayerInteractionManager.h"
#include "traffic/light/TrafficLightController.h"
#include "ui/onboarding/ConvoyOnBoardingHandler.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// Where a finger taps, in screenshot pixels (origin top-left): the menu's PLAY button, level 1's light,
// and its first car.
constexpr gw::Vector2 kPlayButton{270.f, 655.f};
constexpr gw::Vector2 kLight{362.f, 575.f};
constexpr gw::Vector2 kFirstCar{270.f, 665.f};

using Tessaly::SaveManager::SaveManager;

class OnBoardingLevelsTest : public ::testing::Test {
 protected:
  OnBoardingLevelsTest() {
    SaveManager::UseStore(&store);
    game::RegisterGameContent();
  }
  ~OnBoardingLevelsTest() override { SaveManager::UseStore(nullptr); }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Tick(kFrame);
  }
  void TapScreen(gw::Vector2 pixel, int framesAfter) {
    runtime.input().Tap({pixel.x, static_cast<float>(gw::Screen::height()) - pixel.y});
    RunFrames(framesAfter);
  }

  static gw::GameObject* Level(const std::string& path) {
    auto* generator = gw::FindObjectOfType<EnvironmentGenerator>();
    gw::GameObject* level = generator ? generator->environment() : nullptr;
    gw::Transform* found = level ? level->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
  // A new player who has reached the level at this list index, straight in the play scene.
  void StartAtLevel(int index) {
    SaveManager::SaveValue(Keys::LEVEL_DATA, Ombrin::Holders::LevelData{index, index, 0, 0});
    runtime.Start("PlayScene");
    RunFrames(1);
  }
  // Taps where the camera shows the world point.
  void TapWorld(gw::Vector3 point, int framesAfter) {
    const gw::Vector3 p = gw::Camera::main()->WorldToScreenPoint(point);
    TapScreen({p.x, static_cast<float>(gw::Screen::height()) - p.y}, framesAfter);
  }
  // The middle of a light's post.
  static gw::Vector3 PostOf(const TrafficLightController& light) {
    return light.transform().position() + gw::Vector3(0.f, 1.2f, 0.f);
  }
  void ExpectNoWarnings() const {
    for (const auto& line : log.lines()) {
      EXPECT_NE(line.type, gw::LogType::Warning) << line.message;
      EXPECT_NE(line.type, gw::LogType::Error) << line.message;
    }
  }
  static TrafficLightController& Light(const std::string& name = "Light") {
    gw::GameObject* light = Level("Lights/" + name);
    EXPECT_NE(light, nullptr);
    return *light->GetComponent<TrafficLightController>();
  }
  // The hand's fingertip on the screen, in screenshot pixels.
  static gw::Vector2 HandOnScreen(const gw::GameObject& hand) {
    const gw::Vector3 p = gw::Camera::main()->WorldToScreenPoint(hand.transform().position());
    return {p.x, static_cast<float>(gw::Screen::height()) - p.y};
  }

  const gw::testing::TempFolder folder{"first-level-hint"};
  gw::SaveStore store{folder.path()};
  gw::LogCapture log;
  gw::GameRuntime runtime{GW_ASSETS_DIR, 1};
};

TEST_F(OnBoardingLevelsTest, ANewPlayerIsShownTheFirstLightOnceAndNeverAgain) {
  runtime.Start("");
  RunFrames(250);
  TapScreen(kPlayButton, 170);  // to frame 420, as the shipped win script
  gw::GameObject* hand = Level("OnBoarding/LightSteps/HandAtLight/Hand");
  ASSERT_NE(hand, nullptr) << "a hand waits on level 1";
  EXPECT_TRUE(hand->activeInHierarchy());
  EXPECT_GT(hand->transform().localScale().x, 0.99f) << "shown and pulsing";
  const gw::Vector2 tip = HandOnScreen(*hand);
  EXPECT_LT(std::hypot(tip.x - kLight.x, tip.y - kLight.y), 40.f)
      << "points at the light: " << tip.x << ", " << tip.y;

  TapScreen(kFirstCar, 3);
  EXPECT_FALSE(Light().IsGreen()) << "a tap on a car is absorbed while the hint shows";
  TapScreen(kLight, 3);
  EXPECT_TRUE(Light().IsGreen());
  EXPECT_EQ(Level("OnBoarding/LightSteps"), nullptr) << "the hint is gone once the light is tapped";

  RunFrames(300);
  EXPECT_EQ(gw::FindObjectOfType<DataManager>()->levelData.FakeLevelIndex, 1) << "level 1 is won";
  CheatEventManager::OpenSelectedLevel.Invoke(0);
  RunFrames(120);
  ASSERT_NE(Level("Lights/Light"), nullptr) << "level 1 again";
  EXPECT_EQ(Level("OnBoarding/LightSteps"), nullptr) << "no hint once level 1 is passed";
  TapScreen(kFirstCar, 3);
  EXPECT_TRUE(Light().IsGreen()) << "nothing blocks the cars";
  ExpectNoWarnings();
}

TEST_F(OnBoardingLevelsTest, TheConvoyMessageBlocksTapsForItsFirstFiveAndAHalfSeconds) {
  StartAtLevel(1);
  auto* hint = gw::FindObjectOfType<ConvoyOnBoardingHandler>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->massageText->text(), hint->blockedMassageStr);
  CarController& blue = *Level("CarAreas/Blues")->GetComponent<CarAreaController>()->GetHeadOfConvoy();
  RunFrames(5 * 60 - 4);
  TapWorld(blue.transform().position(), 3);
  EXPECT_FALSE(blue.isMoving) << "5 s in, the tap is absorbed";
  EXPECT_GT(hint->convoyMassageTr->localScale().x, 0.99f) << "the message shows";
  RunFrames(60);
  TapWorld(blue.transform().position(), 3);
  EXPECT_TRUE(blue.isMoving) << "6 s in, the tap sends the convoy";
  EXPECT_TRUE(hint->isPassed) << "the released convoy closes the hint";
  RunFrames(40);
  EXPECT_EQ(hint->convoyMassageTr->localScale(), gw::Vector3::zero());
  ExpectNoWarnings();
}

TEST_F(OnBoardingLevelsTest, TheHandShowsTheTwoLightsInOrder) {
  StartAtLevel(2);
  TrafficLightController& first = Light("FirstLight");
  TrafficLightController& second = Light("SecondLight");
  gw::GameObject* hand = Level("OnBoarding/LightSteps/HandAtFirstLight/Hand");
  ASSERT_NE(hand, nullptr) << "the hand starts on the first light";
  RunFrames(30);
  const auto tapped = [] { return gw::FindObjectOfType<PlayerInteractionManager>()->mouseTarget.get(); };
  TapWorld(PostOf(second), 3);
  ASSERT_NE(tapped(), nullptr);
  EXPECT_EQ(tapped()->parent()->name(), "Blocker0") << "the second light waits its turn";
  TapWorld(PostOf(first), 3);
  EXPECT_TRUE(first.IsGreen());
  EXPECT_EQ(hand->transform().parent(), &Level("OnBoarding/LightSteps/HandAtSecondLight")->transform());
  RunFrames(150);  // the convoy drives up to the second light and waits there
  TapWorld(PostOf(second), 3);
  EXPECT_TRUE(second.IsGreen());
  EXPECT_EQ(Level("OnBoarding/LightSteps"), nullptr) << "the hint ends after the last light";
  ExpectNoWarnings();
}

}  // namespace
