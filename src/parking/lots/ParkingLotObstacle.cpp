#include "parking/lots/ParkingLotObstacle.h"

#include "parking/obstacles/ObstacleController.h"
#include "platform/scene/GameObject.h"

void ParkingLotObstacle::Fields(gw::FieldList<ParkingLotObstacle>& f) {
  f.base<ParkingLotBase>();
  f.field("obstacleController", &ParkingLotObstacle::obstacleController);
}

void ParkingLotObstacle::DeActivateObstacle() {
  if (obstacleController) obstacleController->SetDeActive();
  status = Status::Empty;
}
