// The all-in-one parking lot: a plain lot that may also be a barrier lot (`isBarrier`), a button for
// another barrier lot (`isButton`) or a lot held by an obstacle (`isObstacle`). It is not one of the
// ParkingLotBase kinds, so cells do not list it as their lot; a vehicle reaches it as a target.
#pragma once

#include "parking/items/ItemBase.h"
#include "parking/lots/Barriers.h"
#include "platform/scene/Ref.h"
#include "traffic/common/Interfaces.h"

namespace gw {
class Collider;
class GameObject;
class Transform;
}  // namespace gw
class CellManager;
class ObstacleController;

class ParkingLotController : public ItemBase, public IHydraulics {
 public:
  static void Fields(gw::FieldList<ParkingLotController>& f);

  void SetItem(gw::GameObject* go) override;
  void LowerBarriers() override;
  void RaiseBarriers() override;
  void DeActivateObstacle();

  static constexpr int kExecutionOrder = 50;
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::Ref<CellManager> cellManager;
  gw::Ref<gw::GameObject> currentObject;
  gw::Ref<gw::Collider> collider;
  int parkingLotIndex = 0;
  bool isButton = false;
  gw::Ref<ParkingLotController> targetParkingLotController;
  gw::Ref<gw::GameObject> buttonParent;
  gw::Ref<gw::Transform> button;
  bool isBarrier = false;
  bool isLowered = false;
  gw::Ref<gw::Transform> barrier1;
  gw::Ref<gw::Transform> barrier2;
  gw::Ref<gw::GameObject> obstacle;
  bool isObstacle = false;
  gw::Ref<ObstacleController> obstacleController;

 protected:
  void Start() override;

 private:
  BarrierParts Parts();
  bool RaisesWhenEmpty() const;
  BarrierRest rest_;
  float buttonRestHeight_ = 0.f;
  bool buttonRestKnown_ = false;
};
