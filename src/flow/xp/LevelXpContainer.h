// The experience each player level needs (entry i for level i), then a fixed amount per level beyond the
// list.
#pragma once

#include <vector>

#include "platform/data/DataAsset.h"

class LevelXpContainer : public gw::DataAsset {
 public:
  std::vector<int> LevelXpBarrages;
  int InfiniteLevelBarrage = 100;

  static void Fields(gw::FieldList<LevelXpContainer>& f) {
    f.field("LevelXpBarrages", &LevelXpContainer::LevelXpBarrages);
    f.field("InfiniteLevelBarrage", &LevelXpContainer::InfiniteLevelBarrage);
  }
};
