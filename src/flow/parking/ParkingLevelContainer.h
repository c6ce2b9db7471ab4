// The parking mode's authored level list in play order (assets/data/ParkingLevelContainer.json). After its
// last level the list starts again from the first.
#pragma once

#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class GridLevelSO;

class ParkingLevelContainer : public gw::DataAsset {
 public:
  std::vector<gw::Ref<GridLevelSO>> levels;

  static void Fields(gw::FieldList<ParkingLevelContainer>& f);

  int LevelCount() const { return static_cast<int>(levels.size()); }
};
