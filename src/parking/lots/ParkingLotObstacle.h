// A parking lot held by a one-time obstacle: it stands on its cell as the cell's object until something next
// to it changes (a neighbour's update); then the obstacle goes for good and the lot becomes free.
//
// Layout: the lot's object carries this behaviour and its tap collider; `obstacleController` a one-time
// ObstacleController on a child (its `obstacle` blocks the graph while it stands).
#pragma once

#include "parking/lots/ParkingLotBase.h"

class ObstacleController;

class ParkingLotObstacle : public ParkingLotBase {
 public:
  static void Fields(gw::FieldList<ParkingLotObstacle>& f);

  void DeActivateObstacle();

  gw::Ref<ObstacleController> obstacleController;

 protected:
  void Start() override;
};
