/*
 * Sets the status before the base call, so it already holds when ParkingLotBase::SetItem runs.
 */
#include "parking/lots/EmptyParkingLot.h"

void EmptyParkingLot::SetItem(gw::GameObject* go) {
  status = go ? Status::Full : Status::Empty;
  ParkingLotBase::SetItem(go);
}
