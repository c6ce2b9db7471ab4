/*
 * Combines the occupancy of a lot with optional roles chosen by flags. SetItem is the centre: it
 * records the occupant, passes a press on to the target lot, then either sets the status from the
 * occupant or closes the lot by raising its own barriers. The barrier work itself is done by
 * Barriers on the parts gathered here.
 */
#include "parking/lots/ParkingLotController.h"

#include "parking/grid/CellManager.h"
#include "parking/lots/LotOccupancy.h"
#include "parking/obstacles/ObstacleController.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void ParkingLotController::Fields(gw::FieldList<ParkingLotController>& f) {
  f.base<ItemBase>();
  f.field("cellManager", &ParkingLotController::cellManager);
  f.field("currentObject", &ParkingLotController::currentObject);
  f.field("collider", &ParkingLotController::collider);
  f.field("parkingLotIndex", &ParkingLotController::parkingLotIndex);
  f.field("isButton", &ParkingLotController::isButton);
  f.field("targetParkingLotController", &ParkingLotController::targetParkingLotController);
  f.field("buttonParent", &ParkingLotController::buttonParent);
  f.field("button", &ParkingLotController::button);
  f.field("isBarrier", &ParkingLotController::isBarrier);
  f.field("isLowered", &ParkingLotController::isLowered);
  f.field("barrier1", &ParkingLotController::barrier1);
  f.field("barrier2", &ParkingLotController::barrier2);
  f.field("obstacle", &ParkingLotController::obstacle);
  f.field("isObstacle", &ParkingLotController::isObstacle);
  f.field("obstacleController", &ParkingLotController::obstacleController);
}

BarrierParts ParkingLotController::Parts() {
  return {*this, isLowered, currentObject, barrier1, barrier2, obstacle, rest_};
}

void ParkingLotController::Start() {
  LotOccupancy::TakePlace(*this, collider, cellManager);
}

// Reads currentObject, so within SetItem it is valid only after Put has stored the new occupant.
bool ParkingLotController::RaisesWhenEmpty() const {
  return isBarrier && !isLowered && !currentObject;
}

void ParkingLotController::SetItem(gw::GameObject* go) {
  LotOccupancy::Put(cellManager.get(), currentObject, collider, go);
  // A target lot without isBarrier is left alone, even when this lot is a button.
  if (isButton && targetParkingLotController && targetParkingLotController->isBarrier) {
    Barriers::PressButton(static_cast<bool>(currentObject), button, buttonParent, *targetParkingLotController,
                          buttonRestHeight_, buttonRestKnown_);
  }
  if (!RaisesWhenEmpty()) {
    status = go ? Status::Full : Status::Empty;
    return;
  }
  gw::Debug::Log("Raise Barrier");
  // An empty lot behind raised barriers counts as Full, which makes DetectItemBase in the parking
  // PlayerInteractionManager refuse it as a target.
  status = Status::Full;
  RaiseBarriers();
}

void ParkingLotController::LowerBarriers() {
  Barriers::Lower(Parts());
}

void ParkingLotController::RaiseBarriers() {
  Barriers::Raise(Parts());
}

void ParkingLotController::DeActivateObstacle() {
  if (obstacleController) obstacleController->SetDeActive();
  status = Status::Empty;
}
