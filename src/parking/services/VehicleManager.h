// The grid mode's move requests, a scene service of the parking scene. It lives beside the traffic game's
// VehicleManager under the same name in namespace Parking, because the traffic library cannot include the
// grid mode's types. A move request hides the vehicle's own graph obstacle, rescans the graph and asks
// for a path from the vehicle to the target: a path that ends on the target starts the move 0.1 s later
// (the target is taken at that moment); one that ends short shows "No valid path" over the vehicle, which
// shakes its character, is unselected and blocks the graph again where it stands.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace gw {
class Transform;
}  // namespace gw
class ItemBase;
class VehicleController;

namespace Parking {

class VehicleManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  static constexpr const char* kHasValidPath = "Has valid path";
  static constexpr float kMoveDelay = 0.1f;

  static void Fields(gw::FieldList<VehicleManager>&) {}

  // True when the move was accepted (it starts kMoveDelay later).
  bool TryToMove(VehicleController& vehicle, ItemBase& target);
  // Whether a grid vehicle of the loaded scenes is driving to its target or about to set off.
  bool IsAnyVehicleMoving() const;
  // Whether the active graph holder's path from `vehicle` to `target` ends on the target (within the
  // vector tolerance); a scene without a graph has no valid path.
  bool HasValidPath(gw::Transform& vehicle, gw::Transform& target);

 private:
  gw::Routine MoveAfterDelay(gw::Ref<VehicleController> vehicle, gw::Ref<ItemBase> target);

  int settingOff_ = 0;  // accepted moves still waiting for their start
};

}  // namespace Parking
