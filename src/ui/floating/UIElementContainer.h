// Settings of the floating interface elements (messages, coins, emojis). They arrive with those elements; the
// type exists so that the installer can bind it.
#pragma once

#include "platform/data/DataAsset.h"

class UIElementContainer : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<UIElementContainer>&) {}
};
