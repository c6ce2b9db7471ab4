// The tap wiring of the parking scene: the one behaviour the scene needs for its input. It takes each new
// screen tap the way the traffic game's tap loop does (a press not over the interface, cast from the main
// camera) and keeps the tapped transform in `mouseTarget`. A tap on a vehicle selects it (DetectCar); with
// a vehicle selected, a tap on a free cell or lot makes it the target (DetectItemBase) and sends the
// vehicle there (the scene's Parking::VehicleManager TryToMove); a tap on a cell that carries a lot
// chooses the lot. Taps wait while a vehicle drives. It lives in namespace Parking beside the traffic game's
// PlayerInteractionManager.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw
class HapticManager;
class ItemBase;
class VehicleController;
class VfxManager;

namespace Parking {

class VehicleManager;

class PlayerInteractionManager : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<PlayerInteractionManager>& f);

  void DetectCar();
  void DetectItemBase();

  static constexpr float kTargetMarkerLift = 0.01f;

  gw::Ref<VfxManager> vfxManager;
  gw::Ref<HapticManager> hapticManager;
  gw::Ref<VehicleManager> vehicleManager;
  gw::Ref<gw::Transform> mouseTarget;
  gw::Ref<VehicleController> selectedVehicle;
  gw::Ref<ItemBase> targetItemBase;

 protected:
  void Update() override;

 private:
  void HandleTap();
};

}  // namespace Parking
