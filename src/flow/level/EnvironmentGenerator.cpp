#include "flow/level/EnvironmentGenerator.h"

#include <string>

#include "flow/data/DataManager.h"
#include "flow/data/Level.h"
#include "flow/level/LevelContent.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/scene/World.h"

void EnvironmentGenerator::Fields(gw::FieldList<EnvironmentGenerator>& f) {
  f.inject("dataManager", &EnvironmentGenerator::dataManager);
  f.inject("diContainer", &EnvironmentGenerator::diContainer);
  f.field("currentLevel", &EnvironmentGenerator::currentLevel);
}

void EnvironmentGenerator::Start() {
  const gw::GameObject* levelTemplate = LevelTemplate();
  if (!levelTemplate) return;
  Instantiate(*levelTemplate);
  LevelContent::RescanPaths();
}

const gw::GameObject* EnvironmentGenerator::LevelTemplate() {
  if (!dataManager) {
    gw::Debug::LogWarning("EnvironmentGenerator on '" + name() + "' has no data manager; no level is built");
    return nullptr;
  }
  dataManager->EnsureLoaded();
  currentLevel = dataManager->GetCurrentLevelSO();
  // A play scene without its level is no game: a load failure, so a headless run fails and the window
  // shows what is wrong instead of an empty road.
  if (!currentLevel) {  // the data manager has said why
    gw::World::Current().ReportLoadFailure("No level could be built by EnvironmentGenerator on '" +
                                           gameObject().ScenePath() + "'");
    return nullptr;
  }
  if (!currentLevel->levelEnvironment) {
    gw::Debug::LogWarning("Level '" + currentLevel->levelName + "' has no environment to build");
    gw::World::Current().ReportLoadFailure(
        currentLevel->assetPath() + ": at /fields/levelEnvironment: a level needs an environment to build");
    return nullptr;
  }
  return currentLevel->levelEnvironment.get();
}

void EnvironmentGenerator::Instantiate(const gw::GameObject& levelTemplate) {
  // Known before the content wakes, as the content may ask for it.
  LevelContent::Instantiate(levelTemplate, diContainer.get(), "EnvironmentGenerator on '" + name() + "'",
                            [this](gw::GameObject& copy) { environment_ = &copy; });
}
