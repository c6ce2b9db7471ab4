/*
 * On creation, turns the stored preference into a level reference by looking its number up in the
 * LevelIndex beside it.
 */
#include "flow/level/DynamicLevelLoader.h"

#include <string>

#include "core/installers/LevelInstaller.h"
#include "flow/level/LevelIndex.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Vellmark::LevelBuilder {

// Virtual, and Awake asks through it, so a subclass can choose the id another way.
int DynamicLevelLoader::GetLevelId() const {
  return gw::PlayerPrefs::GetInt(kLevelPreference, kDefaultLevelId);
}

void DynamicLevelLoader::Awake() {
  const auto* index = GetComponent<LevelIndex>();
  if (!index) {
    gw::Debug::LogWarning("DynamicLevelLoader on '" + name() +
                          "' has no LevelIndex beside it; it holds no level");
    // Drops any level set earlier, so a missing index ends in null just as an unmatched id does.
    level = nullptr;
    return;
  }
  const int id = GetLevelId();
  level = index->Find(id);
  if (!level)
    gw::Debug::LogWarning("The level index on '" + name() + "' has no level with id " + std::to_string(id));
}

}  // namespace Vellmark::LevelBuilder

void Vellmark::LevelBuilder::DynamicLevelLoader::Fields(gw::FieldList<DynamicLevelLoader>& f) {
  f.inject("levelInstaller", &DynamicLevelLoader::levelInstaller);
}
