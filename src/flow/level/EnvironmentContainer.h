// The catalogue of environments levels are built in. Its entries arrive with level loading; the type exists
// so that the installer can bind it.
#pragma once

#include "platform/data/DataAsset.h"

class EnvironmentContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<EnvironmentContainer>&) {}
};
