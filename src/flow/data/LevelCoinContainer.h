// The gold paid per level, then a fixed amount. Its records arrive with the economy; the type exists so that
// the installer can bind it.
#pragma once

#include "platform/data/DataAsset.h"

class LevelCoinContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<LevelCoinContainer>&) {}
};
