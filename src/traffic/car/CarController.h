// One car (or bus or truck) of a convoy. It starts when its car area releases the convoy, hands the path
// targets to its movement controller one after the other, counts itself as arrived within 1 unit of the
// last target, stops (the leading car stops its whole convoy) when its front detector reports an obstacle
// or a red light, joins another convoy of its colour and kind, and plays its small animations: idle
// breathing, the drive-off lift, the stop dip with brake lights, exhaust smoke, emoji bubbles and the
// direction arrow. A tap on it taps the light that holds its convoy, or releases a convoy with no light.
// Accidents and the slide back to the starting place live here too (CarAccidents.cpp).
//
// Layout a car template must have (children of the car's object):
//   - the model, named "..._CarModel..." (without such a name the child at index 1 is taken); the idle,
//     drive-off and stop animations play on it;
//   - one parent holding the 13 arrow objects, in InitPathIndicatorDirection order (moved under the model
//     on creation); arrows fade through the SpriteRenderers below them;
//   - the look-ahead dummy (DummyMovementController, own PathFollower and trigger collider);
//   - the front detector (ColliderDetector on a trigger collider, facing the car's forward);
//   - the emoji bubble (a CanvasGroup with the happy and sad pictures below it);
//   - particle systems: exhaust smoke, and brake lights tagged "StopLight";
//   - the crash and out-of-screen effect markers.
// On the car's own object: this behaviour, a PathFollower, a VehicleMovementController and the tap
// collider (tagged "Vehicle", as are all colliders other cars' detectors should see), which is also the
// car's body: a road obstacle it touches while the car drives is hit. The car's parent is its
// CarAreaController.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/nav/PathFollowerListener.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "traffic/common/Interfaces.h"
#include "traffic/common/TrafficEnums.h"
#include "traffic/common/Triggerable.h"

namespace gw {
class Camera;
class CanvasGroup;
class Collider;
class GameObject;
class ParticleSystem;
class PathFollower;
class Rigidbody;
class Transform;
}  // namespace gw
class CarAreaController;
class GameManager;
class HapticManager;
class PlayManager;
class SoundManager;
class VehicleManager;
class VehicleMovementController;
class VfxManager;

class TrafficLightController;

class CarController : public Triggerable, public IInteractable, public gw::PathFollowerListener {
 public:
  static constexpr float kArrivalDistance = 1.f;
  static constexpr float kLightConnectDistance = 1.f;
  static constexpr float kDefaultStartMovementRotation = 15.f;
  static constexpr float kSadEmojiHoldSeconds = 0.7f;
  static constexpr float kHappyEmojiHoldSeconds = 2.f;
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kJoinedAreaDestroyDelay = 0.25f;
  static constexpr const char* kModelNamePart = "_CarModel";
  static constexpr const char* kStopLightTag = "StopLight";

  static void Fields(gw::FieldList<CarController>& f);

  ColorType colorType = ColorType::Blue;
  VehicleType vehicleType = VehicleType::Car;
  gw::Ref<VfxManager> vfxManager;
  gw::Ref<PlayManager> playManager;
  gw::Ref<GameManager> gameManager;
  gw::Ref<SoundManager> soundManager;
  gw::Ref<HapticManager> hapticManager;
  gw::Ref<VehicleManager> vehicleManager;
  bool isHeadOfConvoy = false;
  bool isMoving = false;
  bool isShowingEmoji = false;
  bool isReturningToOrigin = false;
  gw::Ref<gw::Transform> crashVfxRefTr;
  gw::Ref<gw::Transform> goldVfxRefTr;
  gw::Ref<gw::CanvasGroup> emojiCanvasGroup;
  std::vector<gw::Ref<gw::GameObject>> happyEmojis;
  std::vector<gw::Ref<gw::GameObject>> sadEmojis;
  std::vector<gw::Ref<gw::ParticleSystem>> stopLightParticles;
  float startMovementRotation = kDefaultStartMovementRotation;
  std::vector<gw::Ref<gw::GameObject>> initPathDirIndicators;
  gw::Ref<gw::Transform> dummyCar;
  std::vector<gw::Ref<gw::ParticleSystem>> smokeParticleList;
  gw::Ref<gw::PathFollower> aiPath;
  bool isReached = false;
  bool crashOnce = false;
  bool isFailCrashed = false;
  gw::Vector3 originPos;
  gw::Vector3 defModelScale{1.f, 1.f, 1.f};
  gw::Quaternion originRot;
  gw::Ref<gw::Camera> mainCam;
  bool isVisible = true;
  gw::Ref<gw::Transform> carModelTr;
  gw::Ref<gw::Transform> pathIndicatorParentTr;
  gw::Tween emojiSequence;
  InitPathIndicatorDirection initPathIndicatorDirection = InitPathIndicatorDirection::ToForward;
  gw::Ref<CarAreaController> carAreaController;
  gw::Ref<VehicleMovementController> vehicleMovementController;
  std::vector<gw::Ref<gw::Transform>> targets;

  // ---- convoy and movement ----
  void SetTargets(const std::vector<gw::Ref<gw::Transform>>& _targets) { targets = _targets; }
  // Starts the car along its targets; ignored after game over, without a movement controller, or arrived.
  void TriggerEvent();
  // End-of-path hook: the next target, or the final-arrival test on the last one.
  void AStarDestinationReachScanning();
  // Movement hook: the out-of-screen effect and sound, the first time the car leaves the screen.
  void CheckVisibility();
  // Stops the car with an emoji and the stop dip; the leading car stops its whole convoy.
  void OnAnyObstacleDetected(EmojiType emojiType);
  // Moves this car's whole convoy into `otherConvoy`; the emptied area goes 0.25 s later.
  void JoinTheOtherConvoy(CarAreaController& otherConvoy);
  // Look-ahead through the dummy: true while it has met no vehicle of another convoy.
  bool CanReachDestination();
  bool GetIsReached() const { return isReached; }
  CarAreaController* GetCarAreaController() const { return carAreaController.get(); }

  // ---- taps ----
  void Interact() override;
  // Lights this convoy may be waiting for; lets go of lights that held it as a second target in passing.
  std::vector<TrafficLightController*> GetConnectedLights();
  TrafficLightController* GetNearestLightFromList(const std::vector<TrafficLightController*>& lights) const;

  // ---- looks ----
  // `emojiIndex` -1 picks a random picture of the type.
  void ShowEmoji(EmojiType emojiType, int emojiIndex);
  // Shows the area's arrow; with `onlyHoc` only on the head of the convoy.
  void SetInitDirectionIndicator(bool onlyHoc);
  void ArrowIndicatorAppearToggle(bool showArrow);
  void ClickableColliderToggle(bool isEnabled);
  void TeleportToTarget(gw::Transform& finalTarget);

  // ---- accidents (CarAccidents.cpp) ----
  // This moving car ran into `otherCar` of another colour or kind.
  void Crash(CarController& otherCar);
  // Shake of a standing car hit by `otherCar`.
  void SoftFailHitByOtherCarAnim(CarController& otherCar);
  void StopCarOnCrash();
  void ReturnToOrigin();
  // Where the fatal explosion that knocks this car away from `otherCar` is centred.
  gw::Vector3 FatalExplosionCentre(const CarController& otherCar) const;

  // Tween ids of this car's animations: instance number + word, so killing one car's never touches another's.
  std::string TweenId(const char* word) const;

  void OnPathEndReached() override { AStarDestinationReachScanning(); }
  void OnFollowerMoved() override { CheckVisibility(); }
  // The body collider: a pedestrian or patrol that touches the driving car anywhere loses the level.
  void OnTriggerEnter(gw::Collider& other) override;
  void OnTriggerStay(gw::Collider& other) override { OnTriggerEnter(other); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void SetCarModel();
  void CollectStopLights();
  void StartIdleAnim();
  void DriveAnimOnMovement();
  void StopAnim();
  void MoveNextTarget();
  void OnVehicleReachedToFinalDestination();
  void PlayVfxOnRefTransform(gw::GameObject* vfx, gw::Transform* refTr);
  void SetAllCollidersEnabled(bool enabled);
  void ScaleSmoke(gw::Vector3 scale);
  gw::Tween Owned(gw::Tween tween);
  gw::Vector3 HeadPosition() const;
  bool IsGameOver() const;
  gw::Collider* OwnCollider() const;

  void OnFailCrash();
  gw::Rigidbody& SetAsRigidbody();
  void OnVehicleCrashConvoyReaction();
  void VehicleCrashToReturn();
  void CrashVfx();
  void OnReturnedToOrigin();
};
