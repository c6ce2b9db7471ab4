// Picks the level to build from the stored preference "Level" (1 when it was never stored): on creation it
// takes the level of the first item of the LevelIndex on its own object whose id equals that number, or
// none when no item matches.
#pragma once

#include "flow/data/Level.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace Vellmark::LevelBuilder {
class LevelInstaller;
}  // namespace Vellmark::LevelBuilder

namespace Vellmark::LevelBuilder {

class DynamicLevelLoader : public gw::Behaviour {
 public:
  static constexpr const char* kLevelPreference = "Level";
  static constexpr int kDefaultLevelId = 1;

  gw::Ref<LevelInstaller> levelInstaller;
  gw::Ref<Level> level;  // chosen on creation, not authored

  static void Fields(gw::FieldList<DynamicLevelLoader>& f);

  virtual int GetLevelId() const;

 protected:
  void Awake() override;
};

}  // namespace Vellmark::LevelBuilder
