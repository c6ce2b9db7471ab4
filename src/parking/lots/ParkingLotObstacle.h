// A parking lot held by a one-time obstacle: when something next to it changes (a neighbour's update), the
// obstacle goes for good and the lot becomes free.
#pragma once

#include "parking/lots/ParkingLotBase.h"

class ObstacleController;

class ParkingLotObstacle : public ParkingLotBase {
 public:
  static void Fields(gw::FieldList<ParkingLotObstacle>& f);

  void DeActivateObstacle();

  gw::Ref<ObstacleController> obstacleController;
};
