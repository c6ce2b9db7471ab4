// The authored level list in play order and the position it loops from once its last level was passed.
// It also keeps the editor tool for the saved records loaded with it.
#pragma once

#include <vector>

#include "flow/data/Level.h"
#include "flow/data/VariableEditorTool.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder

class LevelSOContainer : public gw::DataAsset {
 public:
  int LoopStartLevelIndex = 0;
  std::vector<gw::Ref<Vellmark::LevelBuilder::Level>> LevelSOList;

  static void Fields(gw::FieldList<LevelSOContainer>& f) {
    Vellmark::LevelBuilder::RegisterLevelType();
    f.field("LoopStartLevelIndex", &LevelSOContainer::LoopStartLevelIndex);
    f.field("LevelSOList", &LevelSOContainer::LevelSOList);
    f.field("variableEditorTool", &LevelSOContainer::variableEditorTool);
  }

  int LevelCount() const { return static_cast<int>(LevelSOList.size()); }

 private:
  gw::Ref<VariableEditorTool> variableEditorTool;
};
