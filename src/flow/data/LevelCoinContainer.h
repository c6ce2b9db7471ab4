// The gold paid for winning a level, by the number of levels passed, then a fixed amount once the list is
// used up (its last entry is never paid: the fixed amount starts at the last index).
#pragma once

#include <vector>

#include "platform/data/DataAsset.h"

class LevelCoinContainer : public gw::DataAsset {
 public:
  std::vector<int> LevelCoinList;
  int InfiniteCoinAmount = 100;

  static void Fields(gw::FieldList<LevelCoinContainer>& f) {
    f.field("LevelCoinList", &LevelCoinContainer::LevelCoinList);
    f.field("InfiniteCoinAmount", &LevelCoinContainer::InfiniteCoinAmount);
  }
};
