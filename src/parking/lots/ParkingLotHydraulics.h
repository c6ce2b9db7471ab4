// A parking lot with a pair of barriers: they rise whenever the lot is left empty, unless a button keeps
// them lowered, and never go down while something stands on the lot.
#pragma once

#include "parking/lots/Barriers.h"
#include "parking/lots/ParkingLotBase.h"
#include "traffic/common/Interfaces.h"

class ParkingLotHydraulics : public ParkingLotBase, public IHydraulics {
 public:
  static void Fields(gw::FieldList<ParkingLotHydraulics>& f);

  void SetItem(gw::GameObject* go) override;
  void LowerBarriers() override;
  void RaiseBarriers() override;

  bool isLowered = false;
  gw::Ref<gw::Transform> barrier1;
  gw::Ref<gw::Transform> barrier2;
  gw::Ref<gw::GameObject> obstacle;

 private:
  BarrierParts Parts();
  BarrierRest rest_;
};
