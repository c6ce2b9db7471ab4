// A numbered vehicle of the parking grid. The player selects it (white outline, the target marker on the
// lot bearing its number) and sends it to a cell or lot; its path follower drives it there on the grid
// graph and, at the end of the path, the arrival puts it on its target: on the lot bearing its number it
// is placed and scores (a green back-light flash and a happy emoji), on another lot it parks with a sad
// emoji, on a cell or platform it parks (red flash). Leaving its own lot takes the point back. While it
// stands, `obstacle` blocks the graph around it so other vehicles drive round it. When its way closes
// while it drives (barriers rising, an obstacle standing up), it stops short, says "No valid path" and
// parks on the cell it stands on, so it can be sent again.
//
// Layout a vehicle template must have: on its object this behaviour, a PathFollower (the grid graph in its
// mask) and the tap collider; children: the model (whose parent tilts in the move and stop animations)
// with `vehicleMeshRenderer`, the back light `backLightMeshRenderer`, `obstacle` (a collider on a layer
// the graph treats as an obstacle), `smokeVfx`, `worldCanvas` (a world-space canvas holding
// `targetParkingLotText`, kept lying flat face up) and the animators. Without an authored `cellManager`
// the vehicle takes the cell under it on its first frame; without `targetParkingLotController`, the lot
// whose `parkingLotIndex` is its `targetParkingLotIndex`.
#pragma once

#include <span>
#include <string>

#include "platform/nav/PathFollowerListener.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace gw {
class Animator;
class GameObject;
class MaterialAsset;
class MeshRenderer;
class PathFollower;
class TextLabel;
class Transform;
struct Color;
}  // namespace gw
class CellManager;
class DataManager;
class ItemBase;
class ParkingLotBase;
class PlayManager;
class SoundManager;
class TutorialContainer;
class VehicleMovementController;
class VfxManager;

enum class States { Idle = 0, Selected = 1, Moving = 2, Placed = 3 };

template <>
struct gw::EnumNames<States> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Idle"}, {1, "Selected"}, {2, "Moving"}, {3, "Placed"}};
    return kNames;
  }
};

class VehicleController : public gw::Behaviour, public gw::PathFollowerListener {
 public:
  static void Fields(gw::FieldList<VehicleController>& f);

  void SetSelected();
  void SetUnselected();
  void Move(ItemBase& target);
  void DestinationReached();
  void PlayCharacterAnim();

  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr const char* kNoValidPath = "No valid path";
  static constexpr const char* kMoveAnimId = "MoveAnim";
  static constexpr const char* kStopAnimId = "StopAnim";
  static constexpr float kMovingSmokeScale = 0.13f;
  static constexpr float kStandingSmokeScale = 0.05f;
  static constexpr float kFlashSeconds = 0.5f;
  // After the lots and obstacles have found their cells, and after the play counters have counted.
  static constexpr int kExecutionOrder = 100;
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::Ref<DataManager> _dataManager;
  gw::Ref<PlayManager> playManager;
  gw::Ref<VfxManager> vfxManager;
  gw::Ref<SoundManager> soundManager;
  gw::Ref<TutorialContainer> _tutorialContainer;
  States state = States::Idle;
  gw::Ref<CellManager> cellManager;
  gw::Ref<VehicleMovementController> vehicleMovementController;
  gw::Ref<gw::MeshRenderer> vehicleMeshRenderer;
  gw::Ref<gw::MeshRenderer> backLightMeshRenderer;
  gw::Ref<ItemBase> targetItemBase;
  gw::Ref<gw::MaterialAsset> idleMaterial;
  gw::Ref<gw::MaterialAsset> placedMaterial;
  gw::Ref<gw::MaterialAsset> backLampLightGreen;
  gw::Ref<gw::MaterialAsset> backLampDarkGreen;
  gw::Ref<gw::MaterialAsset> backLampLightRed;
  gw::Ref<gw::MaterialAsset> backLampDarkRed;
  bool isPlaced = false;
  gw::Ref<gw::GameObject> obstacle;
  gw::Ref<gw::PathFollower> pathFollower;
  gw::Ref<ParkingLotBase> targetParkingLotController;
  std::string targetParkingLotName;
  int targetParkingLotIndex = 0;
  gw::Ref<gw::Transform> worldCanvas;
  gw::Ref<gw::TextLabel> targetParkingLotText;
  gw::Ref<gw::GameObject> smokeVfx;
  gw::Ref<gw::Animator> vehicleAnimator;
  gw::Ref<gw::Animator> characterAnimator;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnPathEndReached() override;

 private:
  // The drive ended away from the target (its way closed on the way): the vehicle parks where it stands.
  void StopShort();
  // After any arrival: the follower stops, the obstacle blocks the graph again, the smoke dies down.
  void Stand();
  bool PathEndsOnTarget() const;
  void FindPlaceOnGrid();
  void ReleaseOldTarget();
  void ArriveOnOwnLot(ItemBase& lot);
  void Park(CellManager* cell);
  void SetBodyMaterial(const gw::Ref<gw::MaterialAsset>& material);
  void SetOutline(const gw::Color& color);
  void SetBackLight(const gw::Ref<gw::MaterialAsset>& material);
  void FlashBackLight(const gw::Ref<gw::MaterialAsset>& light, const gw::Ref<gw::MaterialAsset>& dark);
  void PlayMoveAnim();
  void PlayStopAnim();
  void ScaleSmoke(float scale, float duration);
  bool StandsOnOwnLotCell() const;
  gw::Transform* ModelParent() const;

  gw::Tween bodyAnim_;
  gw::Tween flash_;
};
