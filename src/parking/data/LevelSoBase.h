// The part every level definition has: the content template the level instantiates.
#pragma once

#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw

class LevelSoBase : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<LevelSoBase>& f);

  gw::Ref<gw::GameObject> levelEnvironment;
};
