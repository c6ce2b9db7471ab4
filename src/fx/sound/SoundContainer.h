// The sound list by sound type. It arrives with the sound manager; the type exists so that the installer can
// bind it.
#pragma once

#include "platform/data/DataAsset.h"

class SoundContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<SoundContainer>&) {}
};
