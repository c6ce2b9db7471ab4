/*
 * Turns a first frame in the loading scene, or a restart notification, into a load of the play
 * scene. The subscription lasts only while the loader is enabled.
 */
#include "flow/level/LevelLoader.h"

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "platform/scene/World.h"

void LevelLoader::OnEnable() {
  EventManager::RestartLevel.Add(*this, &LevelLoader::OpenNextLevel);
}

void LevelLoader::OnDisable() {
  EventManager::RestartLevel.Remove(*this, &LevelLoader::OpenNextLevel);
}

void LevelLoader::Start() {
  // Without this test the loader in the play scene would reload its own scene on every first
  // frame.
  if (gw::World::Current().activeScene().buildIndex() == kLoadingSceneBuildIndex) OpenNextLevel();
}

void LevelLoader::OpenNextLevel() {
  gw::World::Current().LoadScene(kPlaySceneName, "LevelLoader on '" + gameObject().ScenePath() + "'");
}

void LevelLoader::Fields(gw::FieldList<LevelLoader>& f) {
  f.inject("dataManager", &LevelLoader::dataManager);
}
