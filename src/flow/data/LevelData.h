// The saved level record (key "LevelData"). RealLevelIndex is the position in the level list of the level
// to play next; FakeLevelIndex counts the levels passed and never wraps (the player sees FakeLevelIndex + 1).
// The two are equal on the first pass through the list and differ once it loops. PlayerLevelIndex and
// CurrentXp are the experience level and total.
#pragma once

#include "platform/scene/Fields.h"

namespace Ombrin::Holders {

struct LevelData {
  int RealLevelIndex = 0;
  int FakeLevelIndex = 0;
  int PlayerLevelIndex = 0;
  int CurrentXp = 0;

  bool operator==(const LevelData&) const = default;

  static void Fields(gw::FieldList<LevelData>& f) {
    f.field("RealLevelIndex", &LevelData::RealLevelIndex);
    f.field("FakeLevelIndex", &LevelData::FakeLevelIndex);
    f.field("PlayerLevelIndex", &LevelData::PlayerLevelIndex);
    f.field("CurrentXp", &LevelData::CurrentXp);
  }
};

}  // namespace Ombrin::Holders
