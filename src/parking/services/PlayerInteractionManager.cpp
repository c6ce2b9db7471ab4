/*
 * Turns screen taps into a two-step choice, first a vehicle and then a place for it. Update
 * filters the taps and stores the tapped transform, and HandleTap sends it to DetectCar or
 * DetectItemBase. The choice lives in selectedVehicle and targetItemBase, which are cleared before
 * the move is handed to VehicleManager, so each request starts from a fresh selection.
 */
#include "parking/services/PlayerInteractionManager.h"

#include "fx/haptics/HapticManager.h"
#include "fx/vfx/VfxManager.h"
#include "parking/grid/CellManager.h"
#include "parking/lots/ParkingLotBase.h"
#include "parking/services/VehicleManager.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "traffic/interaction/PlayerInteractionManager.h"

namespace Parking {

void PlayerInteractionManager::Fields(gw::FieldList<PlayerInteractionManager>& f) {
  f.inject("vfxManager", &PlayerInteractionManager::vfxManager);
  f.inject("hapticManager", &PlayerInteractionManager::hapticManager);
  f.inject("vehicleManager", &PlayerInteractionManager::vehicleManager);
  f.field("mouseTarget", &PlayerInteractionManager::mouseTarget);
  f.field("selectedVehicle", &PlayerInteractionManager::selectedVehicle);
  f.field("targetItemBase", &PlayerInteractionManager::targetItemBase);
}

void PlayerInteractionManager::Update() {
  TapHit hit;
  if (!::PlayerInteractionManager::CastNewTap(hit)) return;
  // One drive at a time: a vehicle standing still mid-drive, its path closed by another's move, could
  // never be selected again.
  if (vehicleManager && vehicleManager->IsAnyVehicleMoving()) return;
  mouseTarget = hit.transform;
  HandleTap();
}

void PlayerInteractionManager::HandleTap() {
  // The search goes up through the parents, so a tap on a part of a vehicle counts as a tap on the
  // vehicle.
  if (mouseTarget && mouseTarget->GetComponentInParent<VehicleController>()) {
    DetectCar();
    return;
  }
  DetectItemBase();
  // A tap on a full place ends here with the vehicle still selected, so the player can tap another
  // place.
  if (!selectedVehicle || !targetItemBase || !vehicleManager) return;
  // Local references keep hold of the pair while the members are cleared.
  gw::Ref<VehicleController> vehicle = selectedVehicle;
  gw::Ref<ItemBase> target = targetItemBase;
  selectedVehicle = nullptr;
  targetItemBase = nullptr;
  // A refused move leaves nothing selected, so nothing marks a target either.
  if (!vehicleManager->TryToMove(*vehicle, *target) && vfxManager) vfxManager->StopVfx(VfxType::Target);
}

void PlayerInteractionManager::DetectCar() {
  auto* vehicle = mouseTarget ? mouseTarget->GetComponentInParent<VehicleController>() : nullptr;
  if (!vehicle || vehicle->state == States::Moving) return;
  // Tapping the selected vehicle again also passes here: it is unselected and then selected anew.
  if (selectedVehicle) selectedVehicle->SetUnselected();
  selectedVehicle = vehicle;
  // A target belongs to the vehicle it was chosen for, so a new selection starts without one.
  targetItemBase = nullptr;
  vehicle->SetSelected();
  if (vfxManager && vehicle->targetParkingLotController) {
    const gw::Transform& lot = vehicle->targetParkingLotController->transform();
    vfxManager->PlayVfx(VfxType::Target, lot.position() + gw::Vector3::up() * kTargetMarkerLift);
  }
  if (hapticManager) hapticManager->Trigger(gw::HapticKind::LightImpact);
}

void PlayerInteractionManager::DetectItemBase() {
  if (!selectedVehicle || !mouseTarget) return;
  auto* item = mouseTarget->GetComponentInParent<ItemBase>();
  // The lot built on a cell is what a vehicle parks on, whichever of the two took the tap.
  if (auto* cell = dynamic_cast<CellManager*>(item); cell && cell->parkingLotController) {
    item = cell->parkingLotController.get();
  }
  // After the swap above, this checks the lot's status, not that of the cell that was tapped.
  if (!item || item->status == Status::Full) return;
  targetItemBase = item;
}

}  // namespace Parking
