// One grid vehicle's template, for the authors of parking levels.
#pragma once

#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw

class VehicleSO : public gw::DataAsset {
 public:
  static void Fields(gw::FieldList<VehicleSO>& f);

  gw::Ref<gw::GameObject> vehiclePrefab;
};
