/*
 * Adds barriers to the plain lot: each change of occupant goes through the base class first, and
 * the result decides whether the barriers rise. Lowering and raising are both left to Barriers.
 */
#include "parking/lots/ParkingLotHydraulics.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void ParkingLotHydraulics::Fields(gw::FieldList<ParkingLotHydraulics>& f) {
  f.base<ParkingLotBase>();
  f.field("isLowered", &ParkingLotHydraulics::isLowered);
  f.field("barrier1", &ParkingLotHydraulics::barrier1);
  f.field("barrier2", &ParkingLotHydraulics::barrier2);
  f.field("obstacle", &ParkingLotHydraulics::obstacle);
}

BarrierParts ParkingLotHydraulics::Parts() {
  return {*this, isLowered, currentObject, barrier1, barrier2, obstacle, rest_};
}

void ParkingLotHydraulics::SetItem(gw::GameObject* go) {
  ParkingLotBase::SetItem(go);
  // Tests currentObject as the base call has just left it.
  if (!currentObject && !isLowered) RaiseBarriers();
}

void ParkingLotHydraulics::LowerBarriers() {
  Barriers::Lower(Parts());
}

void ParkingLotHydraulics::RaiseBarriers() {
  Barriers::Raise(Parts());
}
