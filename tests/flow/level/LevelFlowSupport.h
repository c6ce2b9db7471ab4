// The loading and play scenes of tests/flow/level/fixtures, run with the game's own types: a loading scene
// with its bar, panel and main menu, and a play scene with the data manager, the level loader, the
// environment generator, the referee and a path graph over the level's waypoints. The level list holds three
// levels with content (each with a probe car and one more waypoint than its number) and a bare one, and
// loops from index 1. Each test gets a fresh engine and an empty save store of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "flow/data/DataManager.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "flow/level/EnvironmentGenerator.h"
#include "fx/sound/SoundContainer.h"
#include "main/game/GameContent.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneList.h"
#include "platform/di/SceneContext.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/World.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"

namespace LevelTests {

// A behaviour of the level content: notes whether its injected field was filled before it woke, and where
// it stood then.
class ContentProbe : public gw::Behaviour {
 public:
  gw::Ref<DataManager> dataManager;
  bool injectedAtAwake = false;
  gw::Vector3 positionAtAwake;

  static void Fields(gw::FieldList<ContentProbe>& f) { f.inject("dataManager", &ContentProbe::dataManager); }

 protected:
  void Awake() override {
    injectedAtAwake = static_cast<bool>(dataManager);
    positionAtAwake = transform().position();
  }
};

// Stands in for the play counters: counts the content's probes on its first frame.
class ProbeCounter : public gw::Behaviour {
 public:
  int counted = -1;

 protected:
  void Start() override { counted = static_cast<int>(gw::FindObjectsOfType<ContentProbe>().size()); }
};

class LevelFlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 16.f;  // exact in binary, so durations add up exactly

 private:
  gw::testing::TempFolder folder_{"level-test"};

 protected:
  LevelFlowTest() {
    game::RegisterGameContent();
    gw::RegisterComponent<ContentProbe>("ContentProbe");
    gw::RegisterComponent<ProbeCounter>("ProbeCounter");
    store = std::make_unique<gw::SaveStore>(folder_.path());
    Tessaly::SaveManager::SaveManager::UseStore(store.get());
    gw::AnalyticsService::SetOutput(folder_.path() / "analytics.jsonl");
    gw::AudioDevice::UseNull();
    project.BindInstance(levels());
    project.BindInstance(coins);
    project.BindInstance(tutorials);
    project.BindInstance(sounds);
    context = std::make_unique<gw::SceneContext>(engine.world(), project);
    engine.world().SetBuildList(gw::LoadSceneList(assets));
  }

  ~LevelFlowTest() override {
    context.reset();
    gw::AnalyticsService::SetOutput(std::nullopt);
    Tessaly::SaveManager::SaveManager::UseStore(nullptr);
  }

  LevelSOContainer& levels() { return assets.Load<LevelSOContainer>("data/Levels.json"); }
  Vellmark::LevelBuilder::Level& level(int index) {
    return *levels().LevelSOList[static_cast<size_t>(index)];
  }

  // Loads the scene at the end of one frame; the next frame is its first.
  void Load(const char* sceneName) {
    engine.world().LoadScene(sceneName);
    engine.Tick(kFrame);
  }
  void SaveLevel(int real, int fake) {
    Tessaly::SaveManager::SaveManager::SaveValue("LevelData", Ombrin::Holders::LevelData{real, fake, 0, 0});
  }
  Ombrin::Holders::LevelData SavedLevel() const {
    Ombrin::Holders::LevelData value{};
    if (const std::optional<std::string> text = store->Load("LevelData")) gw::FromJsonText(*text, value);
    return value;
  }

  template <typename T>
  static T* Find() {
    return gw::FindObjectOfType<T>();
  }
  std::string ActiveScene() const { return gw::World::Current().activeScene().name(); }

  // Declared first: the templates' prototypes and the level list outlive the engine that uses them.
  gw::AssetDatabase assets{GW_LEVEL_FIXTURES};
  std::unique_ptr<gw::SaveStore> store;
  LevelCoinContainer coins;
  TutorialContainer tutorials;
  SoundContainer sounds;
  gw::DiContainer project;
  gw::Engine engine;
  std::unique_ptr<gw::SceneContext> context;
};

}  // namespace LevelTests
