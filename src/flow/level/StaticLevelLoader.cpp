/*
 * On creation, copies the data manager's current level into a field for others to read.
 */
#include "flow/level/StaticLevelLoader.h"

#include "core/installers/LevelInstaller.h"
#include "flow/data/DataManager.h"
#include "platform/log/Debug.h"

namespace Vellmark::LevelBuilder {

void StaticLevelLoader::Fields(gw::FieldList<StaticLevelLoader>& f) {
  // The level type is registered before the field that refers to it is declared.
  RegisterLevelType();
  f.inject("dataManager", &StaticLevelLoader::dataManager);
  f.inject("levelInstaller", &StaticLevelLoader::levelInstaller);
  f.field("level", &StaticLevelLoader::level);
}

void StaticLevelLoader::Awake() {
  if (!dataManager) {
    gw::Debug::LogWarning("StaticLevelLoader on '" + name() + "' has no data manager; it holds no level");
    return;
  }
  // Loading is requested here so that the result does not depend on which object wakes first.
  dataManager->EnsureLoaded();
  level = dataManager->GetCurrentLevelSO();
}

}  // namespace Vellmark::LevelBuilder
