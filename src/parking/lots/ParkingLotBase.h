// A parking lot built on a grid cell, bearing the number a vehicle must match to score (`parkingLotIndex`).
// Putting a vehicle on it updates the cell's neighbours before and after, and the lot's tap collider is on
// only while nothing stands on it. The four kinds add their reactions: a plain lot, a button that lowers
// another lot's barriers, a lot with barriers, and a lot held by an obstacle.
//
// Layout: the lot's object carries the lot behaviour and its tap collider and stands on its cell. Without
// an authored `cellManager` the lot takes the cell under it on its first frame and becomes that cell's lot.
#pragma once

#include "parking/items/ItemBase.h"
#include "platform/scene/Ref.h"

namespace gw {
class Collider;
class GameObject;
}  // namespace gw
class CellManager;

class ParkingLotBase : public ItemBase {
 public:
  static void Fields(gw::FieldList<ParkingLotBase>& f);

  void SetItem(gw::GameObject* go) override;

  // Lots and obstacles find their cells before vehicles look at them.
  static constexpr int kExecutionOrder = 50;
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::Ref<CellManager> cellManager;
  gw::Ref<gw::GameObject> currentObject;
  gw::Ref<gw::Collider> collider;
  int parkingLotIndex = 0;

 protected:
  void Start() override;
};
