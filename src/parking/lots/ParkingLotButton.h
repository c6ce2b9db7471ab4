// A parking lot that is a button: while something stands on it, the barriers of its target lot (or of its
// hydraulic platform, when it has no target lot) are lowered; when it is left, they rise again.
#pragma once

#include "parking/lots/ParkingLotBase.h"

class HydraulicController;
class IHydraulics;
class ParkingLotHydraulics;

class ParkingLotButton : public ParkingLotBase {
 public:
  static void Fields(gw::FieldList<ParkingLotButton>& f);

  void SetItem(gw::GameObject* go) override;

  gw::Ref<ParkingLotHydraulics> targetParkingLotController;
  gw::Ref<HydraulicController> hydraulicController;
  gw::Ref<gw::GameObject> buttonParent;
  gw::Ref<gw::Transform> button;

 private:
  IHydraulics* Target() const;
  float buttonRestHeight_ = 0.f;
  bool buttonRestKnown_ = false;
};
