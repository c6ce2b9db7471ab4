// The play scene as it ships, started on its own: its views are all in the view switcher's list, the gear
// opens the settings and the sound toggle flips the saved flag, a win pays out on the win screen whose
// continue button plays the next level, a loss offers a retry of the same one, and the development
// menu's cheats are applied.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/CheatEventManager.h"
#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/PlayerData.h"
#include "main/game/GameContent.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/save/SaveStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"
#include "traffic/car/CarController.h"
#include "traffic/light/TrafficLightController.h"
#include "ui/floating/FloatingElementsDebugKey.h"
#include "ui/floating/NotificationHandler.h"
#include "ui/floating/UIElementController.h"
#include "ui/views/IWinPanelView.h"
#include "ui/views/UIManager.h"
#include "ui/views/ViewBase.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
using Tessaly::SaveManager::SaveManager;

// A save store of its own for the run, removed with its folder however the test ends.
class PlaySceneTest : public ::testing::Test {
 protected:
  PlaySceneTest() {
    SaveManager::UseStore(&store);
    game::RegisterGameContent();
    runtime.Start("PlayScene");
    // The game panel grows in before its buttons are where a finger would find them.
    runtime.engine().RunSeconds(1.f, kFrame);
  }
  ~PlaySceneTest() override { SaveManager::UseStore(nullptr); }

  // An object under the canvas by its path, found whether it is active or not.
  static gw::GameObject& Object(const std::string& path) {
    const std::string prefix = "MainCanvas/";
    gw::GameObject* canvas = gw::GameObject::Find("MainCanvas");
    gw::Transform* found = canvas ? canvas->transform().Find(path.substr(prefix.size())) : nullptr;
    if (!found) throw std::runtime_error("no object at " + path);
    return found->gameObject();
  }

  // Taps the middle of a canvas element, as a finger would, and lets the UI answer.
  void Tap(const std::string& path, float seconds = 0.6f) {
    const gw::Rect rect = Object(path).GetComponent<gw::RectTransform>()->screenRect();
    ASSERT_GT(rect.width, 0.f) << path << " is not on screen";
    runtime.input().Tap({rect.center().x, static_cast<float>(gw::Screen::height()) - rect.center().y});
    runtime.engine().RunSeconds(seconds, kFrame);
  }

  static bool Shown(const std::string& path) {
    const gw::GameObject& view = Object(path);
    return view.activeInHierarchy() && view.transform().localScale().x > 0.99f;
  }

  static std::string Text(const std::string& path) {
    return Object(path).GetComponent<gw::TextLabel>()->text();
  }

  static DataManager& Data() { return *gw::FindObjectOfType<DataManager>(); }

  const gw::testing::TempFolder folder{"play-scene"};
  gw::SaveStore store{folder.path()};
  gw::LogCapture log;
  gw::GameRuntime runtime{GW_ASSETS_DIR, 1};
};

TEST_F(PlaySceneTest, EveryViewIsListedAndTheSceneLoadsWithoutComplaint) {
  const UIManager& ui = *gw::FindObjectOfType<UIManager>();
  std::vector<std::string> classes;
  for (const auto& view : ui.views) classes.push_back(view ? view->type().name : "(empty)");
  EXPECT_EQ(classes, (std::vector<std::string>{"GamePanelView", "WinPanelView", "LostPanelView",
                                               "SettingsPanelView", "GesturePanelView", "ProgressPanelView",
                                               "ScorePanelView", "TutorialPanelView"}));
  ASSERT_TRUE(ui.winPanelView);
  EXPECT_EQ(dynamic_cast<const gw::Component*>(ui.winPanelView.get()), ui.views[1].get());

  EXPECT_TRUE(Shown("MainCanvas/GamePanel"));
  EXPECT_EQ(Text("MainCanvas/GamePanel/LevelTitle/MainLine"), "Level 1");
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/GoldCounter/Amount"), "$0");
  EXPECT_FALSE(Shown("MainCanvas/SettingsPanel")) << "waiting at zero scale";
  for (const gw::LogLine& line : log.lines()) {
    EXPECT_NE(line.type, gw::LogType::Error) << line.message;
    EXPECT_NE(line.type, gw::LogType::Warning) << line.message;
  }
}

TEST_F(PlaySceneTest, TheGearOpensTheSettingsWhoseSoundToggleIsSaved) {
  Tap("MainCanvas/GamePanel/TopBar/SettingsButton");
  EXPECT_TRUE(Shown("MainCanvas/SettingsPanel"));
  EXPECT_FALSE(Shown("MainCanvas/GamePanel")) << "the settings take the game panel's place";
  EXPECT_TRUE(Object("MainCanvas/SettingsPanel/Card/SoundRow/Toggle/On").activeSelf());

  Tap("MainCanvas/SettingsPanel/Card/SoundRow/Toggle");
  EXPECT_TRUE(Data().playerData.IsSoundOff);
  EXPECT_TRUE(SaveManager::LoadValue(Keys::PLAYER_DATA, PlayerData{}).IsSoundOff);
  EXPECT_FLOAT_EQ(gw::AudioListener::volume(), 0.f);
  EXPECT_TRUE(Object("MainCanvas/SettingsPanel/Card/SoundRow/Toggle/Off").activeSelf());
  EXPECT_FALSE(Object("MainCanvas/SettingsPanel/Card/SoundRow/Toggle/On").activeSelf());

  Tap("MainCanvas/SettingsPanel/Card/VibrationRow/Toggle");
  EXPECT_TRUE(SaveManager::LoadValue(Keys::PLAYER_DATA, PlayerData{}).IsVibrationOff);

  Tap("MainCanvas/SettingsPanel/Card/CloseButton", 1.f);
  EXPECT_FALSE(Shown("MainCanvas/SettingsPanel"));
  EXPECT_TRUE(Shown("MainCanvas/GamePanel"));
  Tap("MainCanvas/GamePanel/TopBar/SettingsButton");
  Tap("MainCanvas/SettingsPanel/Card/SoundRow/Toggle");
  EXPECT_FALSE(SaveManager::LoadValue(Keys::PLAYER_DATA, PlayerData{}).IsSoundOff);
  EXPECT_FLOAT_EQ(gw::AudioListener::volume(), 1.f);
}

// Level 1's convoy is on its way when the gear is tapped: the card opens in full over the paused level,
// the cars stand still and the loss timer waits while it is open, and closing it lets the cars drive on.
TEST_F(PlaySceneTest, TheSettingsCardPausesTheLevel) {
  const TrafficLightController* light = gw::FindObjectOfType<TrafficLightController>();
  ASSERT_TRUE(light);
  const gw::Vector3 onScreen = gw::Camera::main()->WorldToScreenPoint(light->transform().position());
  runtime.input().Tap({onScreen.x, onScreen.y});
  runtime.engine().RunSeconds(0.5f, kFrame);
  const CarController& car = *gw::FindObjectOfType<CarController>();
  ASSERT_TRUE(car.isMoving) << "the light sent its convoy";

  Tap("MainCanvas/GamePanel/TopBar/SettingsButton");
  EXPECT_TRUE(Shown("MainCanvas/SettingsPanel")) << "the card opens on real time";
  EXPECT_FLOAT_EQ(gw::Time::timeScale(), 0.f);
  const gw::Vector3 pausedAt = car.transform().position();
  runtime.engine().RunSeconds(2.f, kFrame);
  EXPECT_TRUE(car.transform().position() == pausedAt) << "the level stands still behind the card";

  Tap("MainCanvas/SettingsPanel/Card/CloseButton", 1.f);
  EXPECT_FALSE(Shown("MainCanvas/SettingsPanel"));
  EXPECT_FLOAT_EQ(gw::Time::timeScale(), 1.f);
  EXPECT_FALSE(car.transform().position() == pausedAt) << "closing the card resumes the level";
}

TEST_F(PlaySceneTest, AWinCountsTheRewardUpAndContinuesToTheNextLevel) {
  EventManager::SetWin.Invoke();
  runtime.engine().RunSeconds(0.5f, kFrame);
  EXPECT_TRUE(Object("MainCanvas/WinPanel").activeInHierarchy());
  EXPECT_FALSE(Shown("MainCanvas/GamePanel"));
  EXPECT_EQ(Text("MainCanvas/WinPanel/Card/RewardPlate/Amount"), "$50")
      << "written as the top bar writes gold";
  EXPECT_EQ(Text("MainCanvas/WinPanel/TotalCoins/Amount"), "$0") << "the gold before the reward";
  EXPECT_FALSE(Object("MainCanvas/WinPanel/Confetti").activeSelf());
  int faces = 0;
  for (const char* face : {"Emoji1", "Emoji2", "Emoji3"})
    faces += Object(std::string("MainCanvas/WinPanel/Card/") + face).activeSelf() ? 1 : 0;
  EXPECT_EQ(faces, 1);

  runtime.engine().RunSeconds(1.f, kFrame);
  EXPECT_TRUE(Object("MainCanvas/WinPanel/Confetti").activeSelf());
  EXPECT_GT(Object("MainCanvas/WinPanel/CoinShower").transform().childCount(), 2) << "the coins are flying";
  runtime.engine().RunSeconds(2.f, kFrame);
  EXPECT_EQ(Text("MainCanvas/WinPanel/TotalCoins/Amount"), "$50");
  EXPECT_EQ(Object("MainCanvas/WinPanel/CoinShower").transform().childCount(), 2) << "every coin has landed";

  Tap("MainCanvas/WinPanel/Card/ContinueButton", 1.f);
  EXPECT_EQ(Data().levelData.FakeLevelIndex, 1);
  EXPECT_EQ(Text("MainCanvas/GamePanel/LevelTitle/MainLine"), "Level 2");
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/GoldCounter/Amount"), "$50");
  EXPECT_FALSE(Object("MainCanvas/WinPanel").activeSelf()) << "a fresh play scene";
}

TEST_F(PlaySceneTest, ALossOffersARetryOfTheSameLevel) {
  EventManager::SetLose.Invoke();
  runtime.engine().RunSeconds(0.9f, kFrame);
  EXPECT_FALSE(Object("MainCanvas/LosePanel").activeSelf()) << "the lose screen waits a second";
  runtime.engine().RunSeconds(0.6f, kFrame);
  EXPECT_TRUE(Shown("MainCanvas/LosePanel/Card"));

  Tap("MainCanvas/LosePanel/Card/RetryButton", 1.f);
  EXPECT_EQ(Data().levelData.FakeLevelIndex, 0);
  EXPECT_FALSE(Object("MainCanvas/LosePanel").activeSelf());
  EXPECT_EQ(Text("MainCanvas/GamePanel/LevelTitle/MainLine"), "Level 1");
}

// What the development menu's buttons raise reaches the scene's cheat manager.
TEST_F(PlaySceneTest, TheDevelopmentMenuCheatsReachTheGamePanel) {
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveGold);
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveDiamond);
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/GoldCounter/Amount"), "$50k");
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/DiamondParent/Amount"), "500");
  CheatEventManager::OpenSelectedLevel.Invoke(2);
  runtime.engine().RunSeconds(0.5f, kFrame);
  EXPECT_EQ(Data().levelData.RealLevelIndex, 2);
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/GoldCounter/Amount"), "$50k") << "kept across the reload";
}

// The floating elements find their canvas and counters in the shipped scene by name; the development keys'
// message pops up, their coin request pays five coins of 10 into the gold counter, and the other shipped
// elements play without a complaint, the diamond landing in its counter.
TEST_F(PlaySceneTest, TheFloatingElementsFindTheirCanvasAndCountersAndTheCoinsPayIntoTheGoldCounter) {
  for (const char* name : {"MainCanvas", "GoldIcon", "DiamondParent", "CurrentLevel"})
    EXPECT_NE(gw::GameObject::Find(name), nullptr) << name;
  const UIElementController* controller = gw::FindObjectOfType<UIElementController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->uiElementsContainer);
  EXPECT_EQ(&controller->ParentCanvas->gameObject(), gw::GameObject::Find("MainCanvas"));
  EXPECT_EQ(controller->diamondItemTarget->gameObject().name(), "DiamondParent");
  EXPECT_EQ(controller->xpItemTarget->gameObject().name(), "CurrentLevel");

  FloatingElementsDebugKey& key = *gw::FindObjectOfType<FloatingElementsDebugKey>();
  key.RaiseSamples();
  runtime.engine().RunSeconds(0.5f, kFrame);
  const NotificationHandler* message = gw::FindObjectOfType<NotificationHandler>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->notificationText->text(), "Nice move!");
  runtime.engine().RunSeconds(3.f, kFrame);
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/GoldCounter/Amount"), "$50");
  EXPECT_EQ(Data().playerData.GoldAmount, 50);

  key.RaiseOtherSamples();  // emoji, damage number, banner and a diamond of 10
  runtime.engine().RunSeconds(2.f, kFrame);
  EXPECT_EQ(Text("MainCanvas/GamePanel/TopBar/DiamondParent/Amount"), "10");
  for (const gw::LogLine& line : log.lines()) EXPECT_EQ(line.type, gw::LogType::Log) << line.message;
}

}  // namespace
