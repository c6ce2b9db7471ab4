/*
 * Places the lot's own object on its cell at the start, and on request takes the obstacle down and
 * marks the lot empty.
 */
#include "parking/lots/ParkingLotObstacle.h"

#include "parking/grid/CellManager.h"
#include "parking/obstacles/ObstacleController.h"
#include "platform/scene/GameObject.h"

void ParkingLotObstacle::Fields(gw::FieldList<ParkingLotObstacle>& f) {
  f.base<ParkingLotBase>();
  f.field("obstacleController", &ParkingLotObstacle::obstacleController);
}

void ParkingLotObstacle::Start() {
  // The base start must run first, since it finds the cell tested on the next line.
  ParkingLotBase::Start();
  if (cellManager && !cellManager->currentObject) cellManager->SetItem(&gameObject());
}

void ParkingLotObstacle::DeActivateObstacle() {
  if (obstacleController) obstacleController->SetDeActive();
  status = Status::Empty;
}
