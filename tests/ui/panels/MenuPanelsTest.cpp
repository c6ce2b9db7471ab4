#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/sound/SoundManager.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/JsonFields.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Debug.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/ObjectBuilders.h"
#include "support/TempFolder.h"
#include "ui/panels/GeneralButtonController.h"
#include "ui/panels/IGameStarter.h"
#include "ui/panels/MainMenuPanel.h"
#include "ui/panels/Score.h"
#include "ui/panels/SettingsPanelView.h"
#include "ui/views/UIManager.h"

namespace MenuTests {

using gw::testing::Child;
using gw::testing::Inactive;
using Tessaly::SaveManager::SaveManager;

// Stand-in for the loading scene's controller, which starts the game.
class LoadingController : public gw::Behaviour, public IGameStarter {
 public:
  void StartGame() override { ++starts; }
  int starts = 0;
};

class SpecialMainMenu : public MainMenuPanel {};

// A scene with the data manager (backed by a save store of its own), a sound manager with a button-click
// source, a main menu with its inner panel, and helpers to build the views; objects that need their
// fields before waking are built inactive and activated by the test.
class MenuPanelsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  MenuPanelsTest() {
    store_ = std::make_unique<gw::SaveStore>(folder_.path());
    SaveManager::UseStore(store_.get());
    gw::AudioDevice::UseNull();
    gw::AudioListener::SetVolume(1.f);
    gw::Haptics::Clear();
    gw::AudioClipLibrary::Instance().Add(gw::AudioClip("Click", 1, std::vector<int16_t>(441)));

    data.playerData = {120, 4, true, false};
    data.levelData.FakeLevelIndex = 6;
    dataObject.SetActive(true);

    gw::GameObject& speaker = Child("ClickSource", sound.transform());
    gw::AudioSource& source = speaker.AddComponent<gw::AudioSource>();
    source.clip = "Click";
    sound.soundSourceList = {{SoundType::ButtonClick, &source}};
  }
  ~MenuPanelsTest() override {
    gw::AudioListener::SetVolume(1.f);
    SaveManager::UseStore(nullptr);
  }

  template <typename Menu = MainMenuPanel>
  Menu& MakeMenu(const char* name) {
    gw::GameObject& object = Inactive(name);
    Menu& menu = object.AddComponent<Menu>();
    menu.dataManager = &data;
    menu.mainMenuPanel = &Child("Inner", object.transform());
    menu.levelText = &Child("Level", object.transform()).AddComponent<gw::TextLabel>();
    return menu;
  }
  void Frame() { engine.Run(1, kFrame); }

  PlayerData SavedPlayer() const {
    PlayerData saved;
    const std::optional<std::string> text = store_->Load("PlayerData");
    if (!text || gw::FromJsonText(*text, saved, {.rejectUnknownFields = true, .resolveRef = nullptr}))
      ADD_FAILURE() << "no readable PlayerData saved";
    return saved;
  }
  int ClickSounds() const {
    int clicks = 0;
    for (const gw::AudioPlayRecord& play : gw::AudioDevice::Current().plays()) clicks += play.clip == "Click";
    return clicks;
  }

 private:
  const gw::testing::TempFolder folder_{"menu-test"};
  std::unique_ptr<gw::SaveStore> store_;

 protected:
  gw::LogCapture log;
  gw::Engine engine;
  gw::GameObject& dataObject = Inactive("Data");
  DataManager& data = dataObject.AddComponent<DataManager>();
  SoundManager& sound = gw::GameObject::Create("Sound").AddComponent<SoundManager>();
};

// ---- settings ----

class SettingsTest : public MenuPanelsTest {
 protected:
  SettingsTest() {
    settings.dataManager = &data;
    settings.soundOnImg = &Child("SoundOn", settings.transform());
    settings.soundOffImg = &Child("SoundOff", settings.transform());
    settings.vibrationOnImg = &Child("VibrationOn", settings.transform());
    settings.vibrationOffImg = &Child("VibrationOff", settings.transform());
    haptics.dataManager = &data;
  }

  void ExpectSoundShown(bool on) {
    EXPECT_EQ(settings.soundOnImg->activeSelf(), on);
    EXPECT_EQ(settings.soundOffImg->activeSelf(), !on);
    EXPECT_EQ(gw::AudioListener::volume(), on ? 1.f : 0.f);
  }
  void ExpectVibrationShown(bool on) {
    EXPECT_EQ(settings.vibrationOnImg->activeSelf(), on);
    EXPECT_EQ(settings.vibrationOffImg->activeSelf(), !on);
  }
  bool Vibrates() {
    gw::Haptics::Clear();
    haptics.Trigger(gw::HapticKind::LightImpact);
    return !gw::Haptics::Recorded().empty();
  }

  SettingsPanelView& settings = gw::GameObject::Create("Settings").AddComponent<SettingsPanelView>();
  HapticManager& haptics = gw::GameObject::Create("Haptics").AddComponent<HapticManager>();
};

TEST_F(SettingsTest, TheFirstFrameShowsTheSavedSwitchesAndAppliesTheSoundOne) {
  EXPECT_EQ(gw::AudioListener::volume(), 1.f) << "nothing is applied before the view's first frame";
  Frame();
  ExpectSoundShown(false);
  ExpectVibrationShown(true);
}

TEST_F(SettingsTest, TheSoundToggleFlipsTheFlagPictureAndVolumeAndSavesEachTime) {
  Frame();
  settings.SoundButton();
  EXPECT_FALSE(data.playerData.IsSoundOff);
  ExpectSoundShown(true);
  EXPECT_FALSE(SavedPlayer().IsSoundOff);

  settings.SoundButton();
  EXPECT_TRUE(data.playerData.IsSoundOff);
  ExpectSoundShown(false);
  EXPECT_TRUE(SavedPlayer().IsSoundOff);
  EXPECT_EQ(SavedPlayer().GoldAmount, 120) << "the whole record is saved";
}

TEST_F(SettingsTest, TheVibrationToggleFlipsTheFlagPictureAndSavesAndHapticsFollowAtOnce) {
  Frame();
  EXPECT_TRUE(Vibrates());
  settings.VibrationButton();
  EXPECT_TRUE(data.playerData.IsVibrationOff);
  ExpectVibrationShown(false);
  EXPECT_TRUE(SavedPlayer().IsVibrationOff);
  EXPECT_FALSE(Vibrates());

  settings.VibrationButton();
  ExpectVibrationShown(true);
  EXPECT_FALSE(SavedPlayer().IsVibrationOff);
  EXPECT_TRUE(Vibrates());
  ExpectSoundShown(false);  // the other switch is left alone
}

// ---- main menu ----

TEST_F(MenuPanelsTest, TheMainMenuShowsThePlayerFacingLevelAndOpensAndClosesItsInnerPanel) {
  MainMenuPanel& menu = MakeMenu("MainMenu");
  menu.gameObject().SetActive(true);
  Frame();
  EXPECT_EQ(menu.levelText->text(), "Level 7");

  menu.CloseMainMenu();
  EXPECT_FALSE(menu.mainMenuPanel->activeSelf());
  EXPECT_TRUE(menu.gameObject().activeSelf()) << "the view itself stays";

  data.levelData.FakeLevelIndex = 9;
  menu.ShowMainMenu();
  EXPECT_TRUE(menu.mainMenuPanel->activeSelf());
  EXPECT_EQ(menu.levelText->text(), "Level 10");
}

TEST_F(MenuPanelsTest, ThePlayButtonStartsTheGameThroughTheLoadingController) {
  MainMenuPanel& menu = MakeMenu("MainMenu");
  LoadingController& loading = gw::GameObject::Create("Loading").AddComponent<LoadingController>();
  gw::Button& play = Child("Play", menu.transform()).AddComponent<gw::Button>();
  menu.playButton = &play;
  menu.gameStarter = &loading;
  menu.gameObject().SetActive(true);
  Frame();
  play.Click();
  EXPECT_EQ(loading.starts, 1);

  menu.gameStarter = nullptr;
  play.Click();
  EXPECT_EQ(loading.starts, 1);
  EXPECT_TRUE(log.Contains("has nothing to start the game with", gw::LogType::Warning));
}

// The Parking button starts the parking mode through its own starter, never the traffic game's.
TEST_F(MenuPanelsTest, TheParkingButtonStartsTheParkingModeThroughItsOwnStarter) {
  MainMenuPanel& menu = MakeMenu("MainMenu");
  LoadingController& loading = gw::GameObject::Create("Loading").AddComponent<LoadingController>();
  LoadingController& parking = gw::GameObject::Create("Parking").AddComponent<LoadingController>();
  gw::Button& parkingButton = Child("Parking", menu.transform()).AddComponent<gw::Button>();
  menu.gameStarter = &loading;
  menu.parkingButton = &parkingButton;
  menu.parkingStarter = &parking;
  menu.gameObject().SetActive(true);
  Frame();
  parkingButton.Click();
  EXPECT_EQ(parking.starts, 1);
  EXPECT_EQ(loading.starts, 0);

  menu.parkingStarter = nullptr;
  parkingButton.Click();
  EXPECT_EQ(parking.starts, 1);
  EXPECT_TRUE(log.Contains("The parking button of 'MainMenu' has nothing to start the game with",
                           gw::LogType::Warning));
}

// ---- general buttons ----

struct ButtonCase {
  GeneralButtonTypes type;
  std::vector<std::string> raised;  // hub notifications, in order
  bool closesMenu;
};

class GeneralButtonTest : public MenuPanelsTest, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  GeneralButtonTest() {
    EventManager::OpenNextLevel.Add(nextLevel);
    EventManager::RestartLevel.Add(restart);
  }
  ~GeneralButtonTest() override {
    EventManager::OpenNextLevel.Remove(nextLevel);
    EventManager::RestartLevel.Remove(restart);
  }

  std::vector<std::string> raised;
  gw::EventHandler<bool> nextLevel{[this](bool isSuccess) {
    raised.push_back(isSuccess ? "OpenNextLevel(true)" : "OpenNextLevel(false)");
  }};
  gw::EventHandler<> restart{[this] { raised.push_back("RestartLevel"); }};
};

TEST_P(GeneralButtonTest, EachTypeDoesItsActionThenPlaysTheClickSound) {
  // A menu of a derived class comes first: the button takes the first of the exact class.
  SpecialMainMenu& decoy = MakeMenu<SpecialMainMenu>("Decoy");
  MainMenuPanel& menu = MakeMenu("MainMenu");
  decoy.gameObject().SetActive(true);
  menu.gameObject().SetActive(true);
  UIManager& ui = gw::GameObject::Create("UI").AddComponent<UIManager>();
  ui.views = {&decoy, &menu};
  gw::GameObject& object = Inactive("Button");
  GeneralButtonController& button = object.AddComponent<GeneralButtonController>();
  button.uiManager = &ui;
  button.soundManager = &sound;
  button.buttonType = GetParam().type;
  object.SetActive(true);
  Frame();
  ASSERT_EQ(button.mainMenuPanel, &menu);

  button.ButtonClick();
  EXPECT_EQ(raised, GetParam().raised);
  EXPECT_EQ(menu.mainMenuPanel->activeSelf(), !GetParam().closesMenu);
  EXPECT_TRUE(decoy.mainMenuPanel->activeSelf());
  EXPECT_EQ(ClickSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, GeneralButtonTest,
    ::testing::Values(ButtonCase{GeneralButtonTypes::Lose, {"OpenNextLevel(false)"}, false},
                      ButtonCase{GeneralButtonTypes::OpenNextLevel, {"OpenNextLevel(true)"}, false},
                      ButtonCase{GeneralButtonTypes::CloseMainMenu, {}, true},
                      ButtonCase{GeneralButtonTypes::Restart, {"RestartLevel"}, false}));

TEST_F(MenuPanelsTest, AMenuButtonWithoutAMenuWarnsAndStillClicks) {
  UIManager& ui = gw::GameObject::Create("UI").AddComponent<UIManager>();
  gw::GameObject& object = Inactive("Button");
  GeneralButtonController& button = object.AddComponent<GeneralButtonController>();
  button.uiManager = &ui;
  button.soundManager = &sound;
  button.buttonType = GeneralButtonTypes::CloseMainMenu;
  object.SetActive(true);
  Frame();
  button.ButtonClick();
  EXPECT_TRUE(log.Contains("has no main menu to close", gw::LogType::Warning));
  EXPECT_EQ(ClickSounds(), 1);
}

// ---- score ----

TEST_F(MenuPanelsTest, TheScoreStartsAtZeroAndShowsEveryChange) {
  gw::GameObject& object = Inactive("Score");
  Score& score = object.AddComponent<Score>();
  score.score = 40;
  score.scoreText = &Child("Text", object.transform()).AddComponent<gw::TextLabel>();
  object.SetActive(true);
  Frame();
  EXPECT_EQ(score.scoreText->text(), "$0");
  EXPECT_EQ(score.IncreaseScore(5), 5);
  EXPECT_EQ(score.DecreaseScore(8), -3);
  EXPECT_EQ(score.scoreText->text(), "$-3");
  EXPECT_EQ(score.UpdateScore(), -3);
}

}  // namespace MenuTests
