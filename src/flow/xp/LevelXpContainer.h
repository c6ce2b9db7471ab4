// The experience needed for each player level. Its table arrives with the experience feature; the type exists
// so that the installer can bind it.
#pragma once

#include "platform/data/DataAsset.h"

class LevelXpContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<LevelXpContainer>&) {}
};
