// The authored level list and the position the list loops from once every level was played. Its records
// arrive with the level data; the type exists so that the installer can bind it.
#pragma once

#include "platform/data/DataAsset.h"

class LevelSOContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<LevelSOContainer>&) {}
};
