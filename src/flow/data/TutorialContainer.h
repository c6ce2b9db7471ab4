// The authored tutorials, in a fixed order; the saved tutorial record follows the same order.
#pragma once

#include <vector>

#include "flow/data/Level.h"
#include "flow/data/TutorialItem.h"
#include "platform/data/DataAsset.h"

class TutorialContainer : public gw::DataAsset {
 public:
  std::vector<TutorialItem> tutorialItems;

  static void Fields(gw::FieldList<TutorialContainer>& f) {
    Vellmark::LevelBuilder::RegisterLevelType();
    f.field("tutorialItems", &TutorialContainer::tutorialItems);
  }
};
