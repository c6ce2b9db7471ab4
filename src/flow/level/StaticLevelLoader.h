// Holds the level definition being played, taken from the data manager on creation, for level-builder
// tools that work on "the current level".
#pragma once

#include "core/installers/LevelInstaller.h"
#include "flow/data/DataManager.h"
#include "flow/data/Level.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Vellmark::LevelBuilder {

class StaticLevelLoader : public gw::Behaviour {
 public:
  gw::Ref<DataManager> dataManager;
  gw::Ref<LevelInstaller> levelInstaller;
  gw::Ref<Level> level;

  static void Fields(gw::FieldList<StaticLevelLoader>& f);

 protected:
  void Awake() override;
};

}  // namespace Vellmark::LevelBuilder
