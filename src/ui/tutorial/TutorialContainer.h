// The authored tutorial items. They arrive with the tutorial panel; the type exists so that the installer can
// bind it.
#pragma once

#include "platform/data/DataAsset.h"

class TutorialContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<TutorialContainer>&) {}
};
