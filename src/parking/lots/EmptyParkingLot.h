// The plain parking lot: taken while something stands on it.
#pragma once

#include "parking/lots/ParkingLotBase.h"

class EmptyParkingLot : public ParkingLotBase {
 public:
  static void Fields(gw::FieldList<EmptyParkingLot>& f) { f.base<ParkingLotBase>(); }

  void SetItem(gw::GameObject* go) override;
};
