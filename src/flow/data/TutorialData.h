// The saved tutorial record (key "TutorialData"): one item per authored tutorial, in the authored order,
// of which only `isCompleted` is read back. Level references are not saved (they read back empty).
#pragma once

#include <vector>

#include "flow/data/TutorialItem.h"
#include "platform/scene/Fields.h"

struct TutorialData {
  std::vector<TutorialItem> tutorialItems;

  static void Fields(gw::FieldList<TutorialData>& f) {
    f.field("tutorialItems", &TutorialData::tutorialItems);
  }
};
