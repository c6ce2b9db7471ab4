// A play scene built in code for the game-flow tests: the scene's services (data, views, sound, haptics,
// effects, referee, counters, economy, experience, cheats), a game panel with its labels, stand-ins for
// the win panel, the level loader and the cars, and a 10-level list that loops from index 3. Each test
// gets a fresh engine and an empty save store of its own.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "flow/data/CheatManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "flow/economy/EconomyManager.h"
#include "flow/game/GameManager.h"
#include "flow/play/PlayManager.h"
#include "flow/xp/LevelXpContainer.h"
#include "flow/xp/XpManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/sound/SoundContainer.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/JsonFields.h"
#include "platform/di/SceneContext.h"
#include "platform/haptics/Haptics.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/ObjectBuilders.h"
#include "support/SavedRecord.h"
#include "support/TempFolder.h"
#include "ui/panels/GamePanelView.h"
#include "ui/panels/LostPanelView.h"
#include "ui/views/IWinPanelView.h"
#include "ui/views/UIManager.h"

// Stand-in for the win panel; the game manager finds the win panel by this class name.
class WinPanelView : public Tessaly::UIViewManager::ViewBase, public Tessaly::UIViewManager::IWinPanelView {
 public:
  void ShowRandomSuccessEmoji() override { ++emojiCalls; }
  void SetRewardText(int reward) override { rewards.push_back(reward); }

  int emojiCalls = 0;
  // Keeps one entry per call in call order, so comparing it with a one-element list also proves
  // that the reward was set just once.
  std::vector<int> rewards;
};

namespace FlowTests {

// Stand-in for the car behaviour the play counters count (registered as "CarController").
class Car : public gw::Behaviour {};
// Stand-in for the parking grid's vehicle, which the play counters count too (as "VehicleController").
class GridVehicle : public gw::Behaviour {};

// Stand-in for the level loader: reloads the play scene on RestartLevel.
class SceneReloader : public gw::Behaviour {
 public:
  // Static because the component goes away with its scene on each reload, while the count has to
  // span them. The FlowTest constructor sets it back to 0.
  static inline int reloads = 0;

 protected:
  // Subscribing follows the enabled state, so the reloader of an unloaded scene does not answer
  // the event along with the new one.
  void OnEnable() override { EventManager::RestartLevel.Add(*this, &SceneReloader::Reload); }
  void OnDisable() override { EventManager::RestartLevel.Remove(*this, &SceneReloader::Reload); }

 private:
  void Reload() {
    ++reloads;
    // Tests run the engine for two frames after raising the event before they look at the new
    // scene.
    gw::World::Current().LoadScene("PlayScene");
  }
};

// The constructor prepares the store, the outputs and the authored containers, but no scene. A
// test then adjusts the members or saves records and calls StartScene, which leads to Populate.
// Objects from the scene last only until the next load, while the containers, the levels and the
// store stay for the whole test.
class FlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;
  static constexpr int kLevelCount = 10;
  static constexpr int kLoopStart = 3;

 private:
  // Declared first, so it is destroyed last: the store and the analytics file inside the folder
  // are finished with before the folder goes.
  gw::testing::TempFolder folder_{"flow-test"};

 protected:
  FlowTest() {
    gw::RegisterComponent<Car>("CarController");
    gw::RegisterComponent<GridVehicle>(PlayManager::kGridVehicleClass);
    store = std::make_unique<gw::SaveStore>(folder_.path());
    // The save manager is given a plain pointer and the fixture keeps ownership. Whoever replaces
    // the store must call UseStore again before the next save.
    Tessaly::SaveManager::SaveManager::UseStore(store.get());
    gw::AnalyticsService::SetOutput(folder_.path() / "analytics.jsonl");
    gw::AudioDevice::UseNull();
    // One channel with kSampleRate samples makes one second of silence. The clip name has to match
    // the one in soundList below.
    gw::AudioClipLibrary::Instance().Add(
        gw::AudioClip("Fanfare", 1, std::vector<int16_t>(gw::AudioClip::kSampleRate)));
    gw::Haptics::Clear();
    SceneReloader::reloads = 0;

    for (int i = 0; i < kLevelCount; ++i) {
      // Each level sits in its own allocation, so the pointers kept in levelList stay valid while
      // the vector grows.
      levels.push_back(std::make_unique<Vellmark::LevelBuilder::Level>());
      levels.back()->levelName = "Level " + std::to_string(i + 1);
      levelList.LevelSOList.emplace_back(levels.back().get());
    }
    // The list runs from 0 to 9 and continues at 3, so the first three levels are played once.
    levelList.LoopStartLevelIndex = kLoopStart;
    coins.LevelCoinList = {10, 20, 30, 40, 50};
    coins.InfiniteCoinAmount = 100;
    xp.LevelXpBarrages = {10, 20, 30};
    xp.InfiniteLevelBarrage = 100;
    sounds.soundList = {{SoundType::LevelCompleted, "Fanfare", 0.9f}};
    // The containers are bound as instances and remain members, so a test can still change them,
    // for example by emptying the coin list in the middle of a run.
    project.BindInstance(levelList);
    project.BindInstance(coins);
    project.BindInstance(xp);
    project.BindInstance(tutorials);
    project.BindInstance(sounds);
    context = std::make_unique<gw::SceneContext>(engine.world(), project);
    // Loading and PlayScene are filled identically, so a difference between them in a test comes
    // from the scene's name. The callbacks capture this and read the members at load time, which
    // is why authored values must be set before StartScene.
    engine.world().SetBuildList({{"Boot", nullptr},
                                 {"Loading", [this](gw::Scene&) { Populate(); }},
                                 {"PlayScene", [this](gw::Scene&) { Populate(); }}});
  }

  ~FlowTest() override {
    // The context was built on the engine's world and the project container, so it goes first. The
    // static outputs are then detached before the store and the folder they point to are
    // destroyed.
    context.reset();
    gw::AnalyticsService::SetOutput(std::nullopt);
    Tessaly::SaveManager::SaveManager::UseStore(nullptr);
  }

  // Loads the scene and runs its first frame.
  void StartScene(const char* sceneName = "PlayScene") {
    engine.world().LoadScene(sceneName);
    engine.Run(2, kFrame);
  }
  void RunSeconds(float seconds) { engine.RunSeconds(seconds, kFrame); }

  template <typename T>
  void Save(const std::string& key, T value) {
    // Writes through the save manager, as the game does, into the store last given to UseStore.
    Tessaly::SaveManager::SaveManager::SaveValue(key, value);
  }
  template <typename T>
  std::optional<T> Saved(const std::string& key) const {
    // Reads the store directly and not through the save manager, so the result is what was really
    // written and not what a manager holds in memory. Empty when the key has no record.
    return gw::testing::SavedRecord<T>(*store, key);
  }
  Ombrin::Holders::LevelData SavedLevel() const {
    // Throws when nothing has been saved under the key, which fails the test instead of comparing
    // defaults.
    return Saved<Ombrin::Holders::LevelData>("LevelData").value();
  }
  PlayerData SavedPlayer() const { return Saved<PlayerData>("PlayerData").value(); }
  // The player level and the experience points are saved as 0.
  void SaveLevel(int real, int fake) { Save("LevelData", Ombrin::Holders::LevelData{real, fake, 0, 0}); }

  // The analytics reports so far, as "level_started 3".
  std::vector<std::string> Reports() const {
    // Reads the file from the start on each call. If no report has been written yet, the loop ends
    // at once and the list is empty.
    std::ifstream in(folder_.path() / "analytics.jsonl");
    std::vector<std::string> reports;
    for (std::string line; std::getline(in, line);)
      reports.push_back(Member(line, "event") + " " + Member(line, "level"));
    return reports;
  }

  template <typename T>
  static T& Find() {
    // The flag includes inactive objects, which the win and lose panels are until an outcome opens
    // them. Look the service up again after a reload, because the earlier reference belongs to the
    // old scene.
    T* found = gw::FindObjectOfType<T>(true);
    if (!found) throw std::logic_error("the test scene has no such service");
    return *found;
  }
  DataManager& data() { return Find<DataManager>(); }
  GameManager& game() { return Find<GameManager>(); }
  PlayManager& play() { return Find<PlayManager>(); }
  EconomyManager& economy() { return Find<EconomyManager>(); }
  XpManager& experience() { return Find<XpManager>(); }
  GamePanelView& panel() { return Find<GamePanelView>(); }
  WinPanelView& winPanel() { return Find<WinPanelView>(); }
  LostPanelView& lostPanel() { return Find<LostPanelView>(); }

  // What the scene authors put on the data manager: the first-run records.
  PlayerData authoredPlayer{25, 3, false, false};
  Ombrin::Holders::LevelData authoredLevel{};
  int carCount = 4;
  int gridVehicleCount = 0;
  bool writesLevelTitle = true;  // as authored on the play counters

  std::unique_ptr<gw::SaveStore> store;
  std::vector<std::unique_ptr<Vellmark::LevelBuilder::Level>> levels;
  LevelSOContainer levelList;
  LevelCoinContainer coins;
  LevelXpContainer xp;
  TutorialContainer tutorials;
  SoundContainer sounds;
  gw::DiContainer project;
  gw::Engine engine;
  std::unique_ptr<gw::SceneContext> context;

 private:
  // The value of a flat JSON line's member, without quotes.
  static std::string Member(const std::string& line, const std::string& name) {
    const size_t key = line.find("\"" + name + "\":");
    if (key == std::string::npos) return {};
    // Skips the name, its two quotes and the colon: for level that is 5 + 3 = 8 characters. The
    // value then runs to the next comma or closing brace, so it must contain neither.
    const size_t start = key + name.size() + 3;
    const size_t end = line.find_first_of(",}", start);
    std::string value = line.substr(start, end - start);
    std::erase(value, '"');
    return value;
  }

  template <typename T>
  static T& Service(const char* objectName) {
    return gw::GameObject::Create(objectName).AddComponent<T>();
  }
  static gw::TextLabel& Label(const char* objectName, gw::Transform& parent) {
    return gw::testing::Child(objectName, parent).AddComponent<gw::TextLabel>();
  }

  void Populate() {
    DataManager& dataManager = Service<DataManager>("DataManager");
    // Set before the scene's first frame, in time for the data manager to write them as defaults
    // on a first launch. Records already in the store take precedence.
    dataManager.playerData = authoredPlayer;
    dataManager.levelData = authoredLevel;
    Service<SceneReloader>("LevelLoader");

    UIManager& ui = Service<UIManager>("UIManager");
    GamePanelView& gamePanel = Service<GamePanelView>("GamePanel");
    gw::Transform& canvas = gamePanel.transform();
    gw::GameObject& title = gw::testing::Child("Title", canvas);
    gamePanel.currentLevelParent = &title;
    gamePanel.currentLevelNumberText = &Label("LevelNumber", title.transform());
    gamePanel.currentLevelSubText = &Label("LevelSub", title.transform());
    gamePanel.progressText = &Label("Progress", canvas);
    gamePanel.goldAmountText = &Label("Gold", canvas);
    gamePanel.diamondAmountText = &Label("Diamonds", canvas);
    gamePanel.levelProgressFillImg = &gw::testing::Child("XpBar", canvas).AddComponent<gw::Image>();
    gamePanel.AIStartButton = &gw::testing::Child("AIStart", canvas).AddComponent<gw::Button>();
    WinPanelView& win = Service<WinPanelView>("WinPanel");
    LostPanelView& lost = Service<LostPanelView>("LostPanel");
    lost.caption = &Label("Caption", lost.transform());
    // Both panels start hidden, so an active one in a test means that an outcome opened it.
    win.gameObject().SetActive(false);
    lost.gameObject().SetActive(false);
    // The UI manager hides the other listed views when it opens one, so a panel left out here
    // would stay as it was.
    ui.views = {&gamePanel, &win, &lost};
    ui.winPanelView = &win;

    SoundManager& sound = Service<SoundManager>("SoundManager");
    gw::GameObject& speaker = gw::testing::Child("LevelCompletedSource", sound.transform());
    // The sound type is the link between this source and the clip named in soundList. Both entries
    // are needed for the win sound to play.
    sound.soundSourceList = {{SoundType::LevelCompleted, &speaker.AddComponent<gw::AudioSource>()}};

    Service<HapticManager>("HapticManager");
    Service<VfxManager>("VfxManager");
    Service<GameManager>("GameManager");
    Service<EconomyManager>("EconomyManager");
    Service<XpManager>("XpManager");
    // After the experience bar: both write the title's main line on the first frame, the later one wins.
    PlayManager& play = Service<PlayManager>("PlayManager");
    // Set before the first frame, when the counters write the title.
    play.writesLevelTitle = writesLevelTitle;
    Service<CheatManager>("CheatManager");
    for (int i = 0; i < carCount; ++i) Service<Car>("Car");
    for (int i = 0; i < gridVehicleCount; ++i) Service<GridVehicle>("GridVehicle");
  }
};

}  // namespace FlowTests
