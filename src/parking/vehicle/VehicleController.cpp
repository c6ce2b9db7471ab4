/*
 * Runs a grid vehicle from its first placement through selection, driving and parking. Start finds
 * its cell and lot and occupies what it stands on; Move then frees the old place and sets the path
 * follower going. The drive ends in DestinationReached when the path ends on the target, or in
 * StopShort when it does not, and both finish with Stand, which makes the vehicle an obstacle
 * again. Throughout, targetItemBase is the item held or driven to, cellManager the cell last
 * parked on, and isPlaced tells whether the vehicle has earned its point.
 */
#include "parking/vehicle/VehicleController.h"

#include <optional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/TutorialContainer.h"
#include "flow/play/PlayManager.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/VfxManager.h"
#include "parking/grid/CellManager.h"
#include "parking/items/ParkingGraph.h"
#include "parking/lots/HydraulicController.h"
#include "parking/lots/ParkingLotBase.h"
#include "parking/lots/ParkingLotController.h"
#include "platform/anim/Animator.h"
#include "platform/math/Color.h"
#include "platform/nav/PathFollower.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "traffic/movement/VehicleMovementController.h"

namespace {

// The number a lot bears, for the two kinds of lot; none for cells and platforms.
std::optional<int> LotNumber(const ItemBase& item) {
  if (const auto* lot = dynamic_cast<const ParkingLotBase*>(&item)) return lot->parkingLotIndex;
  if (const auto* lot = dynamic_cast<const ParkingLotController*>(&item)) return lot->parkingLotIndex;
  return std::nullopt;
}

// The cell an item stands on: a cell is its own.
CellManager* CellOf(ItemBase& item) {
  if (auto* cell = dynamic_cast<CellManager*>(&item)) return cell;
  if (auto* lot = dynamic_cast<ParkingLotBase*>(&item)) return lot->cellManager.get();
  if (auto* lot = dynamic_cast<ParkingLotController*>(&item)) return lot->cellManager.get();
  if (auto* platform = dynamic_cast<HydraulicController*>(&item)) return platform->cellManager.get();
  return nullptr;
}

// Returns the first active lot visited with this number, so with duplicate numbers the visiting
// order decides. Lots of type ParkingLotController are not searched, and null comes back when no
// lot matches.
ParkingLotBase* LotBearing(int number) {
  ParkingLotBase* found = nullptr;
  gw::World::Current().ForEachObject([&](gw::GameObject& object) {
    if (found || !object.activeInHierarchy()) return;
    auto* lot = object.GetComponent<ParkingLotBase>();
    if (lot && lot->parkingLotIndex == number) found = lot;
  });
  return found;
}

}  // namespace

void VehicleController::Fields(gw::FieldList<VehicleController>& f) {
  f.inject("_dataManager", &VehicleController::_dataManager);
  f.inject("playManager", &VehicleController::playManager);
  f.inject("vfxManager", &VehicleController::vfxManager);
  f.inject("soundManager", &VehicleController::soundManager);
  f.inject("_tutorialContainer", &VehicleController::_tutorialContainer);
  f.field("state", &VehicleController::state);
  f.field("cellManager", &VehicleController::cellManager);
  f.field("vehicleMovementController", &VehicleController::vehicleMovementController);
  f.field("vehicleMeshRenderer", &VehicleController::vehicleMeshRenderer);
  f.field("backLightMeshRenderer", &VehicleController::backLightMeshRenderer);
  f.field("targetItemBase", &VehicleController::targetItemBase);
  f.field("idleMaterial", &VehicleController::idleMaterial);
  f.field("placedMaterial", &VehicleController::placedMaterial);
  f.field("backLampLightGreen", &VehicleController::backLampLightGreen);
  f.field("backLampDarkGreen", &VehicleController::backLampDarkGreen);
  f.field("backLampLightRed", &VehicleController::backLampLightRed);
  f.field("backLampDarkRed", &VehicleController::backLampDarkRed);
  f.field("isPlaced", &VehicleController::isPlaced);
  f.field("obstacle", &VehicleController::obstacle);
  f.field("pathFollower", &VehicleController::pathFollower);
  f.field("targetParkingLotController", &VehicleController::targetParkingLotController);
  f.field("targetParkingLotName", &VehicleController::targetParkingLotName);
  f.field("targetParkingLotIndex", &VehicleController::targetParkingLotIndex);
  f.field("worldCanvas", &VehicleController::worldCanvas);
  f.field("targetParkingLotText", &VehicleController::targetParkingLotText);
  f.field("smokeVfx", &VehicleController::smokeVfx);
  f.field("vehicleAnimator", &VehicleController::vehicleAnimator);
  f.field("characterAnimator", &VehicleController::characterAnimator);
}

void VehicleController::Start() {
  if (!vehicleMovementController) vehicleMovementController = GetComponent<VehicleMovementController>();
  if (!pathFollower) pathFollower = GetComponent<gw::PathFollower>();
  // The follower stays still until Move releases it.
  if (pathFollower) pathFollower->canMove = false;
  if (targetParkingLotText) targetParkingLotText->SetText(targetParkingLotName);
  FindPlaceOnGrid();
  // StandsOnOwnLotCell can be true without a known lot, so the lot is tested as well.
  // DestinationReached works on targetItemBase, which therefore has to be set before the call.
  if (StandsOnOwnLotCell() && targetParkingLotController) {
    targetParkingLotController->SetItem(&gameObject());
    targetItemBase = targetParkingLotController;
    DestinationReached();
  }
  if (!cellManager) return;
  if (cellManager->parkingLotController) {
    targetItemBase = cellManager->parkingLotController;
    cellManager->parkingLotController->SetItem(&gameObject());
  } else if (!cellManager->currentObject) {
    // A vehicle standing on a bare cell holds it, as one that parked there would.
    targetItemBase = cellManager;
    cellManager->SetItem(&gameObject());
  }
}

void VehicleController::FindPlaceOnGrid() {
  if (!cellManager) cellManager = ParkingGraph::CellAt(transform().position());
  if (!targetParkingLotController) targetParkingLotController = LotBearing(targetParkingLotIndex);
}

// Matches the cell's number first, then the lot's cell if both are known. For a vehicle with
// target index 4 on cell 4, a lot 4 that stands on another cell gives false; no lot, or a lot
// without a cell, gives true.
bool VehicleController::StandsOnOwnLotCell() const {
  if (!cellManager || cellManager->cellIndex != targetParkingLotIndex) return false;
  // A cell that bears the number but not the lot (lots numbered apart from their cells) places nothing.
  return !targetParkingLotController || !targetParkingLotController->cellManager ||
         targetParkingLotController->cellManager == cellManager;
}

void VehicleController::LateUpdate() {
  // Set again each frame in world space, so the label keeps lying flat and does not turn with the
  // vehicle.
  if (worldCanvas) worldCanvas->SetRotation(gw::Quaternion::Euler(90.f, 0.f, 0.f));
}

void VehicleController::SetSelected() {
  state = States::Selected;
  SetOutline(gw::Color::white());
}

void VehicleController::SetUnselected() {
  state = isPlaced ? States::Placed : States::Idle;
  // The outline is a colour on the material the mesh wears, so it is set after the body material
  // is swapped. Move, Park and ArriveOnOwnLot keep the same order.
  SetBodyMaterial(isPlaced ? placedMaterial : idleMaterial);
  SetOutline(gw::Color::black());
}

void VehicleController::Move(ItemBase& target) {
  if (vfxManager) vfxManager->StopVfx(VfxType::Target);
  // Must run before targetItemBase and isPlaced are overwritten below: it frees the old item and
  // needs isPlaced to decide whether a point is lost.
  ReleaseOldTarget();
  targetItemBase = &target;
  SetBodyMaterial(idleMaterial);
  SetOutline(gw::Color::black());
  SetBackLight(backLampDarkRed);
  isPlaced = false;
  state = States::Moving;
  if (pathFollower) {
    pathFollower->canMove = true;
    pathFollower->SetDestination(target.transform().position());
  }
  PlayMoveAnim();
  ScaleSmoke(kMovingSmokeScale, 0.5f);
}

void VehicleController::ReleaseOldTarget() {
  if (!targetItemBase) {
    if (cellManager && !cellManager->parkingLotController) cellManager->SetItem(nullptr);
    return;
  }
  ItemBase& old = *targetItemBase;
  // Set before SetItem, so that the item can still overrule it: a ParkingLotController whose
  // barriers rise when it is left sets itself back to Full.
  old.status = Status::Empty;
  old.SetItem(nullptr);
  // The point goes with the vehicle that earned it.
  if (LotNumber(old) && isPlaced && playManager) playManager->DecreaseScore();
}

void VehicleController::Update() {
  // No connection reaches the target any more: the follower would stand and wait for good.
  if (state == States::Moving && pathFollower && pathFollower->canMove && !pathFollower->hasPath())
    StopShort();
}

void VehicleController::OnPathEndReached() {
  // Parking and stopping short both leave the Moving state, so a late or repeated call does not
  // park the vehicle or score twice.
  if (state != States::Moving) return;
  if (PathEndsOnTarget()) {
    DestinationReached();
  } else {
    StopShort();
  }
}

// Checks the path again on arrival, because a rescan during the drive may have changed it since
// the move was accepted. Positions are compared, so a path that ends beside the target gives
// false.
bool VehicleController::PathEndsOnTarget() const {
  if (!targetItemBase || !pathFollower) return false;
  const std::vector<gw::Vector3> path = pathFollower->path();
  return !path.empty() && path.back() == targetItemBase->transform().position();
}

void VehicleController::StopShort() {
  // Undoes the Full mark set when the drive began. The target's SetItem has not been called for
  // this drive, so there is no occupant to remove.
  if (targetItemBase) targetItemBase->status = Status::Empty;
  targetItemBase = nullptr;
  CellManager* cell = ParkingGraph::CellAt(transform().position());
  // Only a free cell without a lot is taken. Otherwise targetItemBase stays null, while Park still
  // records the cell, which may be null off the grid.
  if (cell && !cell->currentObject && !cell->parkingLotController) {
    cell->SetItem(&gameObject());
    targetItemBase = cell;
  }
  Park(cell);
  // Where it stands is its destination now, so later rescans do not look for the closed way again.
  if (pathFollower) pathFollower->SetDestination(transform().position());
  Stand();
  EventManager::CreateMassageItem.Invoke(std::string(kNoValidPath), &transform());
}

void VehicleController::DestinationReached() {
  // Nothing to arrive on, so the vehicle's state and the graph stay as they are.
  if (!targetItemBase) return;
  ItemBase& target = *targetItemBase;
  const std::optional<int> lotNumber = LotNumber(target);
  // A vehicle with target index 3 is placed on lot 3. On lot 5 it parks and shows the WrongPlaced
  // emoji; on a plain cell or a platform, which bear no number, it parks without one.
  if (lotNumber && *lotNumber == targetParkingLotIndex) {
    ArriveOnOwnLot(target);
  } else {
    target.SetItem(&gameObject());
    Park(CellOf(target));
    if (lotNumber) EventManager::CreateEmojiItem.Invoke(transform().position(), EmojiTypes::WrongPlaced);
  }
  Stand();
}

// Ends a drive for good or bad. The obstacle has to be on before the rescan, or the graph would
// let other vehicles drive through this one; TryToMove switches it off again before the next
// drive.
void VehicleController::Stand() {
  if (pathFollower) pathFollower->canMove = false;
  if (obstacle) obstacle->SetActive(true);
  ParkingGraph::Rescan();
  ScaleSmoke(kStandingSmokeScale, 0.7f);
}

void VehicleController::ArriveOnOwnLot(ItemBase& lot) {
  // Set before SetItem, so code that runs from that call already sees the vehicle as placed.
  isPlaced = true;
  lot.SetItem(&gameObject());
  cellManager = CellOf(lot);
  // The stop animation, the effect and the emoji belong to a finished drive. A vehicle that starts
  // the level on its own lot skips them and keeps its state, but still gets the material, the
  // point and the flash.
  if (state == States::Moving) {
    state = States::Placed;
    if (vfxManager) vfxManager->PlayVfx(VfxType::Placed, transform().position());
    PlayStopAnim();
    EventManager::CreateEmojiItem.Invoke(transform().position(), EmojiTypes::RightPlaced);
  }
  SetBodyMaterial(placedMaterial);
  SetOutline(gw::Color::black());
  // The counterpart of DecreaseScore in ReleaseOldTarget, which takes the point back when the
  // vehicle leaves.
  if (playManager) playManager->AddScore();
  FlashBackLight(backLampLightGreen, backLampDarkGreen);
}

// Parks without a point, on any place other than the vehicle's own lot. isPlaced is not touched
// here, as Move has already cleared it for a vehicle that drove.
void VehicleController::Park(CellManager* cell) {
  cellManager = cell;
  SetBodyMaterial(idleMaterial);
  SetOutline(gw::Color::black());
  state = States::Idle;
  PlayStopAnim();
  FlashBackLight(backLampLightRed, backLampDarkRed);
}

void VehicleController::PlayCharacterAnim() {
  if (characterAnimator) characterAnimator->SetTrigger("Anim");
}

void VehicleController::SetBodyMaterial(const gw::Ref<gw::MaterialAsset>& material) {
  if (vehicleMeshRenderer && material) vehicleMeshRenderer->SetMaterial(0, material->material);
}

void VehicleController::SetOutline(const gw::Color& color) {
  if (vehicleMeshRenderer) vehicleMeshRenderer->material().SetColor(kOutlineColor, color);
}

void VehicleController::SetBackLight(const gw::Ref<gw::MaterialAsset>& material) {
  if (backLightMeshRenderer && material) backLightMeshRenderer->SetMaterial(0, material->material);
}

void VehicleController::FlashBackLight(const gw::Ref<gw::MaterialAsset>& light,
                                       const gw::Ref<gw::MaterialAsset>& dark) {
  // Ends an earlier flash, whose pending dark step would otherwise cut into this one.
  flash_.Kill();
  // The callbacks run later, so they hold their own references and test `self` in case the vehicle
  // is gone by then.
  gw::Ref<VehicleController> self = this;
  flash_ = gw::Tweens::Sequence()
               .AppendCallback([self, light] {
                 if (self) self->SetBackLight(light);
               })
               .AppendInterval(kFlashSeconds)
               .AppendCallback([self, dark] {
                 if (self) self->SetBackLight(dark);
               });
}

// The body swings are played on the parent of the mesh, which leaves the vehicle's own rotation to
// the drive. Null without a mesh, and the callers then skip the swing.
gw::Transform* VehicleController::ModelParent() const {
  return vehicleMeshRenderer ? vehicleMeshRenderer->transform().parent() : nullptr;
}

void VehicleController::PlayMoveAnim() {
  if (vehicleAnimator) vehicleAnimator->SetBool("isMoving", true);
  gw::Transform* part = ModelParent();
  if (!part) return;
  // Stops a stop animation still running, whose last step would turn the vehicle itself while it
  // drives off.
  bodyAnim_.Kill();
  const gw::Vector3 euler = part->localEulerAngles();
  // An interrupted swing may have left the body tilted, so the roll starts again from 0 while x
  // and y are kept. It then goes to -15 degrees in 0.4 s and back in 0.3 s, 0.7 s in all.
  part->SetLocalEulerAngles({euler.x, euler.y, 0.f});
  bodyAnim_ = gw::Tweens::Sequence()
                  .Append(gw::DOLocalRotate(*part, {euler.x, euler.y, -15.f}, 0.4f))
                  .Append(gw::DOLocalRotate(*part, {euler.x, euler.y, 0.f}, 0.3f))
                  .SetId(kMoveAnimId);
}

void VehicleController::PlayStopAnim() {
  if (vehicleAnimator) vehicleAnimator->SetBool("isMoving", false);
  gw::Transform* part = ModelParent();
  // Both animations share bodyAnim_, so the drive-off swing has to end before the angles are read
  // and reset below.
  bodyAnim_.Kill();
  gw::Tween sequence = gw::Tweens::Sequence();
  if (part) {
    const gw::Vector3 euler = part->localEulerAngles();
    part->SetLocalEulerAngles({euler.x, euler.y, 0.f});
    // The body tips the other way than on setting off: to 15 degrees and back in 0.2 s each.
    sequence.Append(gw::DOLocalRotate(*part, {euler.x, euler.y, 15.f}, 0.2f))
        .Append(gw::DOLocalRotate(*part, {euler.x, euler.y, 0.f}, 0.2f));
  }
  // Added even without a body part: the vehicle itself turns to zero local rotation, so it stands
  // straight however it drove in. With the swing, the whole sequence takes 0.6 s.
  sequence.Append(gw::DOLocalRotate(transform(), gw::Vector3::zero(), 0.2f));
  bodyAnim_ = sequence.SetId(kStopAnimId);
}

void VehicleController::ScaleSmoke(float scale, float duration) {
  if (smokeVfx) gw::DOScale(smokeVfx->transform(), scale, duration);
}
