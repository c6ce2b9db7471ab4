// A traffic light: holds one or two convoys back behind its barrier arm and stop barrier, and releases
// them when the player taps it. Red at level start; an accepted tap swings the arm up, lights the green
// lamps, drops the barrier and triggers its car areas. It closes again only when a car area resets it
// after an accident. A tap it cannot take (no convoy yet, a car sliding back, too soon, padlocked) gets
// a "nope" sound and a shake: of the padlock on a locked light, else of `tapShakePart` (the lamp head). Its
// arrow records tell a convoy stopped here which arrow to show.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "traffic/common/Interfaces.h"
#include "traffic/common/ShakeFromRest.h"
#include "traffic/light/NextDirection.h"

namespace gw {
class Collider;
class GameObject;
class Transform;
}  // namespace gw
class HapticManager;
class LightLockHandler;
class SoundManager;
class VehicleManager;

class CarAreaController;

class TrafficLightController : public gw::Behaviour, public IInteractable {
 public:
  // A light accepts a tap only this long after it became interactable.
  static constexpr float INTERACTION_DELAY = 0.25f;
  static constexpr float kOpenArmAngle = -90.f;
  static constexpr float kOpenDuration = 0.3f;
  static constexpr float kCloseDuration = 0.25f;

  static void Fields(gw::FieldList<TrafficLightController>& f);

  void Interact() override;
  // The tap would open the light now (it holds a convoy, is closed, unlocked and no car slides back).
  bool AcceptsTap() const;
  // The answer to a tap the light cannot take; also given to taps on its barrier arm.
  void RefuseTap();
  // Called by the key with its own transform: the padlock flies off, and the light takes taps at once.
  void Unlock(gw::Transform& unlockKey);
  // Closes an open (or locked) light; a closed light stays as it is.
  void Reset();
  // Open, and also locked: anything that does not accept a tap.
  bool IsGreen() const { return !canInteract; }
  bool IsConvoyNeedANewDirIndicator(const CarAreaController& stoppedConvoy) const;
  // The arrow of the last record naming the area; ToForward without one.
  InitPathIndicatorDirection GetNewDirectionFromStopPoint(const CarAreaController& stoppedConvoy) const;
  gw::Vector3 GetDistanceCheckPos() const;
  void InteractColliderToggle(bool setEnabled);
  void SetTargetCarAreaController(CarAreaController* carAreaController);
  CarAreaController* GetConnectedTargetCarAreaController() const;
  CarAreaController* GetConnectedSecondCarAreaController() const;
  void SetAsIndependent();
  void ClearNextDirectionList() { nextDirections.clear(); }
  void SetAreaAsChild();

  gw::Ref<SoundManager> soundManager;
  gw::Ref<HapticManager> hapticManager;
  gw::Ref<VehicleManager> vehicleManager;
  bool ignoreTriggerableList = false;
  bool isLocked = false;
  gw::Ref<CarAreaController> targetCarAreaController;
  gw::Ref<CarAreaController> secondTargetCarAreaController;
  std::vector<NextDirection> nextDirections;
  bool developerMode = false;
  bool canInteract = true;
  gw::Ref<LightLockHandler> lockObject;
  gw::Ref<gw::Transform> blockArm;
  gw::Ref<gw::Collider> stopCheckCollider;
  gw::Ref<gw::Transform> distanceCheckRef;
  std::vector<gw::Ref<gw::GameObject>> greenLightList;
  std::vector<gw::Ref<gw::GameObject>> redLightList;
  gw::Tween openSequence;
  gw::Tween closeSequence;
  gw::Ref<CarAreaController> initCarAreaController;
  float tempTime = 0.f;
  gw::Ref<gw::Transform> tapShakePart;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetInitials();
  void SetLockedStatus();
  void ChangeLight();
  void SetToDefault();
  void OnClosed();
  void SetStopBarrierActive(bool active);
  void ShowLamps(bool green);
  void FireExternalTrigger();

  // Quicker and smaller than the padlock's shake: the lamp head turning "no".
  static constexpr ShakeFromRestStyle kRefusalShake{0.3f, 20.f, 16, 0.1f};
  gw::Vector3 tapShakeRest_;
};
