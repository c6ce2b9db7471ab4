// Holds the level definition being played, taken from the data manager on creation, for level-builder
// tools that work on "the current level".
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;
namespace Vellmark::LevelBuilder {
class Level;
class LevelInstaller;
}  // namespace Vellmark::LevelBuilder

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
