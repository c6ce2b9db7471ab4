// A numbered list of level definitions on a scene object, from which the dynamic level loader picks the
// level whose id matches the stored preference.
#pragma once

#include <vector>

#include "flow/data/Level.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder

namespace Vellmark::LevelBuilder {

struct LevelIndexItem {
  int id = 0;
  gw::Ref<Level> level;

  static void Fields(gw::FieldList<LevelIndexItem>& f) {
    RegisterLevelType();
    f.field("id", &LevelIndexItem::id);
    f.field("level", &LevelIndexItem::level);
  }
};

class LevelIndex : public gw::Behaviour {
 public:
  std::vector<LevelIndexItem> levels;

  static void Fields(gw::FieldList<LevelIndex>& f) { f.field("levels", &LevelIndex::levels); }

  // The level of the first item with that id, or null.
  Level* Find(int id) const {
    for (const LevelIndexItem& item : levels) {
      if (item.id == id) return item.level.get();
    }
    return nullptr;
  }
};

}  // namespace Vellmark::LevelBuilder
