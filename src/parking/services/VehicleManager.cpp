/*
 * Decides whether a vehicle may drive to a target and starts the drive after a short wait.
 * TryToMove clears the vehicle's own obstacle, rescans and asks HasValidPath, then either starts
 * MoveAfterDelay or puts everything back. The counter settingOff_ bridges the wait, when the
 * vehicle is not yet in the Moving state.
 */
#include "parking/services/VehicleManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "parking/items/ItemBase.h"
#include "parking/items/ParkingGraph.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/log/Debug.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Parking {

bool VehicleManager::TryToMove(VehicleController& vehicle, ItemBase& target) {
  // The vehicle's own obstacle would block the graph at the start of its path, so it must be off
  // before the rescan.
  if (vehicle.obstacle) vehicle.obstacle->SetActive(false);
  ParkingGraph::Rescan();
  if (HasValidPath(vehicle.transform(), target.transform())) {
    StartCoroutine(MoveAfterDelay(&vehicle, &target));
    return true;
  }
  vehicle.SetUnselected();
  if (vehicle.obstacle) vehicle.obstacle->SetActive(true);
  ParkingGraph::Rescan();
  return false;
}

bool VehicleManager::IsAnyVehicleMoving() const {
  bool moving = settingOff_ > 0;
  gw::World::Current().ForEachObject([&](gw::GameObject& object) {
    // The walk over the objects cannot be cut short, so the lookup is skipped once a moving
    // vehicle is known.
    const auto* vehicle = moving ? nullptr : object.GetComponent<VehicleController>();
    moving = moving || (vehicle && vehicle->state == States::Moving);
  });
  return moving;
}

bool VehicleManager::HasValidPath(gw::Transform& vehicle, gw::Transform& target) {
  gw::NavGraphHolder* graphs = gw::NavGraphHolder::Active();
  const gw::NavPath path = graphs ? graphs->FindPath(vehicle.position(), target.position()) : gw::NavPath{};
  // A found path is not enough: it may end at a point short of the target, so its last point is
  // compared too.
  if (path.found && !path.points.empty() && path.points.back() == target.position()) {
    gw::Debug::Log(kHasValidPath);
    return true;
  }
  gw::Debug::Log(VehicleController::kNoValidPath);
  EventManager::CreateMassageItem.Invoke(std::string(VehicleController::kNoValidPath), &vehicle);
  if (auto* controller = vehicle.GetComponent<VehicleController>()) controller->PlayCharacterAnim();
  return false;
}

gw::Routine VehicleManager::MoveAfterDelay(gw::Ref<VehicleController> vehicle, gw::Ref<ItemBase> target) {
  // Counted while it waits, even when the routine is stopped with its behaviour.
  struct SettingOff {
    int& count;
    explicit SettingOff(int& c) : count(++c) {}
    ~SettingOff() { --count; }
  };
  {
    // The block ends right after the wait, and Move then sets the Moving state without another
    // pause, so IsAnyVehicleMoving sees no gap between the two.
    const SettingOff waiting(settingOff_);
    co_await gw::WaitForSeconds{kMoveDelay};
  }
  // The vehicle or the target may have gone during the wait.
  if (!vehicle || !target) co_return;
  // Marked here rather than on arrival, so the place is refused as a target while the vehicle is
  // still on its way. StopShort takes the mark back.
  target->status = Status::Full;
  vehicle->Move(*target);
}

}  // namespace Parking
