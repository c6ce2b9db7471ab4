#include "traffic/light/TrafficLightController.h"

#include "core/events/EventManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/sound/SoundManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/interaction/InteractionExternalTrigger.h"
#include "traffic/locks/LightLockHandler.h"
#include "traffic/movement/VehicleManager.h"

void TrafficLightController::Fields(gw::FieldList<TrafficLightController>& f) {
  f.inject("soundManager", &TrafficLightController::soundManager);
  f.inject("hapticManager", &TrafficLightController::hapticManager);
  f.inject("vehicleManager", &TrafficLightController::vehicleManager);
  f.field("ignoreTriggerableList", &TrafficLightController::ignoreTriggerableList);
  f.field("isLocked", &TrafficLightController::isLocked);
  f.field("targetCarAreaController", &TrafficLightController::targetCarAreaController);
  f.field("secondTargetCarAreaController", &TrafficLightController::secondTargetCarAreaController);
  f.field("nextDirections", &TrafficLightController::nextDirections);
  f.field("developerMode", &TrafficLightController::developerMode);
  f.field("canInteract", &TrafficLightController::canInteract);
  f.field("lockObject", &TrafficLightController::lockObject);
  f.field("blockArm", &TrafficLightController::blockArm);
  f.field("stopCheckCollider", &TrafficLightController::stopCheckCollider);
  f.field("distanceCheckRef", &TrafficLightController::distanceCheckRef);
  f.field("greenLightList", &TrafficLightController::greenLightList);
  f.field("redLightList", &TrafficLightController::redLightList);
  f.field("initCarAreaController", &TrafficLightController::initCarAreaController);
  f.field("tempTime", &TrafficLightController::tempTime);
  f.field("tapShakePart", &TrafficLightController::tapShakePart);
}

// ---- first frame and each frame ----

void TrafficLightController::Start() {
  SetInitials();
}

void TrafficLightController::SetInitials() {
  SetLockedStatus();
  if (tapShakePart) tapShakeRest_ = tapShakePart->localEulerAngles();
  tempTime = INTERACTION_DELAY;
  SetStopBarrierActive(true);
  if (!targetCarAreaController) return;
  initCarAreaController = targetCarAreaController;
  targetCarAreaController->initTrafficLightController = this;
}

void TrafficLightController::SetLockedStatus() {
  canInteract = !isLocked;
  if (lockObject) lockObject->gameObject().SetActive(isLocked);
}

void TrafficLightController::Update() {
  if (canInteract) tempTime += gw::Time::deltaTime();
}

// ---- taps ----

void TrafficLightController::Interact() {
  if (!AcceptsTap()) {
    RefuseTap();
    return;
  }
  ChangeLight();
  canInteract = false;
  tempTime = 0.f;
  if (soundManager) soundManager->PlayAudio(SoundType::TrafficLightClick, -1.f);
  if (hapticManager) hapticManager->Trigger(gw::HapticKind::LightImpact);
  InteractColliderToggle(false);
  SetStopBarrierActive(false);
  // Copies: releasing the first convoy may change the light's slots.
  const gw::Ref<CarAreaController> first = targetCarAreaController;
  const gw::Ref<CarAreaController> second = secondTargetCarAreaController;
  for (const gw::Ref<CarAreaController>& area : {first, second}) {
    if (!area) continue;
    area->SetGreenLightTrue();
    area->TriggerEvent(this);
  }
  EventManager::ProgressTutorial.Invoke(TutorialSteps::ActivateLight);
}

bool TrafficLightController::AcceptsTap() const {
  if (vehicleManager && vehicleManager->IsAnyCarReturning()) return false;
  if (!targetCarAreaController && !secondTargetCarAreaController) return false;
  return canInteract && tempTime >= INTERACTION_DELAY;
}

// A tap that does nothing must still be seen and heard, or the player thinks the game missed it.
void TrafficLightController::RefuseTap() {
  // While a car slides back the light says "wait", whatever its padlock: the head shakes.
  const bool sliding = vehicleManager && vehicleManager->IsAnyCarReturning();
  if (isLocked && lockObject && !sliding) {
    lockObject->LockInteractAnim();
  } else if (tapShakePart) {
    ShakeFromRest(*tapShakePart, tapShakeRest_, kRefusalShake);
  }
  if (soundManager) soundManager->PlayAudio(SoundType::TapRefused, -1.f);
}

void TrafficLightController::Unlock(gw::Transform& unlockKey) {
  if (lockObject) lockObject->UnlockAnim(unlockKey);
  isLocked = false;
  canInteract = true;
}

void TrafficLightController::Reset() {
  if (!canInteract) SetToDefault();
}

// ---- opening and closing ----

void TrafficLightController::ChangeLight() {
  ShowLamps(true);
  openSequence = gw::Tweens::Sequence().SetTarget(this, LifeToken());
  if (blockArm) openSequence.Append(gw::DOLocalRotate(*blockArm, {0.f, 0.f, kOpenArmAngle}, kOpenDuration));
  FireExternalTrigger();
}

void TrafficLightController::SetToDefault() {
  closeSequence = gw::Tweens::Sequence().SetTarget(this, LifeToken());
  if (blockArm) {
    closeSequence.Append(gw::DOLocalRotate(*blockArm, gw::Vector3::zero(), kCloseDuration));
  } else {
    closeSequence.AppendInterval(kCloseDuration);
  }
  closeSequence.OnComplete([this] { OnClosed(); });
  SetStopBarrierActive(true);
}

void TrafficLightController::OnClosed() {
  // A padlocked light that was reset stays locked: only its key makes it tappable.
  canInteract = !isLocked;
  ShowLamps(false);
  if (targetCarAreaController) targetCarAreaController->SetGreenLightFalse();
  InteractColliderToggle(true);
}

void TrafficLightController::ShowLamps(bool green) {
  for (const gw::Ref<gw::GameObject>& lamp : greenLightList) {
    if (lamp) lamp->SetActive(green);
  }
  for (const gw::Ref<gw::GameObject>& lamp : redLightList) {
    if (lamp) lamp->SetActive(!green);
  }
}

void TrafficLightController::SetStopBarrierActive(bool active) {
  if (stopCheckCollider) stopCheckCollider->gameObject().SetActive(active);
}

void TrafficLightController::InteractColliderToggle(bool setEnabled) {
  if (auto* collider = GetComponent<gw::Collider>()) collider->SetEnabled(setEnabled);
}

void TrafficLightController::FireExternalTrigger() {
  if (auto* external = GetComponent<InteractionExternalTrigger>()) external->TriggerFunc();
}

// ---- arrow records and queries ----

bool TrafficLightController::IsConvoyNeedANewDirIndicator(const CarAreaController& stoppedConvoy) const {
  for (const NextDirection& record : nextDirections) {
    if (record.stoppedConvoy.get() == &stoppedConvoy) return true;
  }
  return false;
}

InitPathIndicatorDirection TrafficLightController::GetNewDirectionFromStopPoint(
    const CarAreaController& stoppedConvoy) const {
  InitPathIndicatorDirection direction = InitPathIndicatorDirection::ToForward;
  for (const NextDirection& record : nextDirections) {
    if (record.stoppedConvoy.get() == &stoppedConvoy) direction = record.nextDirectionIndicator;
  }
  return direction;
}

gw::Vector3 TrafficLightController::GetDistanceCheckPos() const {
  return distanceCheckRef ? distanceCheckRef->position() : transform().position();
}

// ---- level authoring ----

void TrafficLightController::SetTargetCarAreaController(CarAreaController* carAreaController) {
  targetCarAreaController = carAreaController;
}

CarAreaController* TrafficLightController::GetConnectedTargetCarAreaController() const {
  return targetCarAreaController.get();
}

CarAreaController* TrafficLightController::GetConnectedSecondCarAreaController() const {
  return secondTargetCarAreaController.get();
}

void TrafficLightController::SetAsIndependent() {
  targetCarAreaController.reset();
  secondTargetCarAreaController.reset();
}

void TrafficLightController::SetAreaAsChild() {
  for (const gw::Ref<CarAreaController>& area : {targetCarAreaController, secondTargetCarAreaController}) {
    if (area) area->transform().SetParent(&transform());
  }
}
