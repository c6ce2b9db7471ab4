// A hydraulic platform on a grid cell: its barriers rise whenever it is left empty, unless a button keeps
// them lowered, and never go down while something stands on it.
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

class HydraulicController : public ItemBase, public IHydraulics {
 public:
  static void Fields(gw::FieldList<HydraulicController>& f);

  void SetItem(gw::GameObject* go) override;
  void LowerBarriers() override;
  void RaiseBarriers() override;

  static constexpr int kExecutionOrder = 50;
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::Ref<CellManager> cellManager;
  bool isLowered = false;
  gw::Ref<gw::Transform> barrier1;
  gw::Ref<gw::Transform> barrier2;
  gw::Ref<gw::GameObject> obstacle;
  gw::Ref<gw::GameObject> currentObject;
  gw::Ref<gw::Collider> collider;

 protected:
  void Start() override;

 private:
  BarrierParts Parts();
  BarrierRest rest_;
};
