/*
 * Ties a lot to its grid cell on the first frame and hands every later change of occupant to
 * LotOccupancy, with the lot's own references as the state that is updated.
 */
#include "parking/lots/ParkingLotBase.h"

#include "parking/grid/CellManager.h"
#include "parking/lots/LotOccupancy.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void ParkingLotBase::Fields(gw::FieldList<ParkingLotBase>& f) {
  f.base<ItemBase>();
  f.field("cellManager", &ParkingLotBase::cellManager);
  f.field("currentObject", &ParkingLotBase::currentObject);
  f.field("collider", &ParkingLotBase::collider);
  f.field("parkingLotIndex", &ParkingLotBase::parkingLotIndex);
}

void ParkingLotBase::Start() {
  LotOccupancy::TakePlace(*this, collider, cellManager);
  // The first lot to register keeps the cell; a second one there does not replace it.
  if (cellManager && !cellManager->parkingLotController) cellManager->parkingLotController = this;
}

void ParkingLotBase::SetItem(gw::GameObject* go) {
  LotOccupancy::Put(cellManager.get(), currentObject, collider, go);
}
