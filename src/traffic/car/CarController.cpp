/*
 * Runs a car from level start to arrival: setup, release, stops, taps, a change of convoy and the
 * looks that go with them. A tap goes either to the area, which releases the convoy, or to the
 * nearest connected light. Once released, the car hands its target list to the movement
 * controller, and the arrival scan either asks for the next target or books the score. isMoving
 * and isReached gate most of these steps. Awake must find the model before Start begins the idle
 * animation, and the drive and stop animations finish each other before they touch the shared
 * pitch.
 */
#include "traffic/car/CarController.h"

#include <algorithm>
#include <limits>

#include "core/events/EventManager.h"
#include "flow/game/GameManager.h"
#include "flow/play/PlayManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/log/Debug.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/detection/RoadObstacleHit.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/movement/DummyMovementController.h"
#include "traffic/movement/VehicleManager.h"
#include "traffic/movement/VehicleMovementController.h"

namespace {
constexpr float kIdleScaleRise = 0.065f;
// Half of one bob: 0.12 s up and 0.12 s down.
constexpr float kIdleHalfPeriod = 0.12f;
constexpr float kIdleMaxStartDelay = 0.3f;
constexpr float kNoseSwingSeconds = 0.3f;
constexpr float kStopDipDegrees = 15.f;
constexpr float kBrakeLightSeconds = 0.3f;
constexpr float kSmokeSeconds = 0.3f;
constexpr float kEmojiFadeSeconds = 0.3f;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr gw::Vector3 kDrivingSmokeScale{0.5f, 0.8f, 1.f};

// The model's pitch, written as Euler angles (pitch, 0, 0): the lift and the dip both start level.
void SetPitch(const gw::Ref<gw::Transform>& model, float degrees) {
  // The model may be gone while a swing is still running, so a lost reference is passed over.
  if (model) model->SetLocalRotation(gw::Quaternion::Euler(degrees, 0.f, 0.f));
}

// A nose swing to `degrees` and back, each half in 0.3 s.
gw::Tween NoseSwing(const gw::Ref<gw::Transform>& model, float degrees) {
  // The reference is captured by value, so the swing does not depend on the car object. A dip of
  // 15 runs 0 to 15 to 0 in 0.6 s, and a swing completed early also ends level.
  auto pitch = [model](float value) { SetPitch(model, value); };
  return gw::Tweens::Sequence()
      .Append(gw::Tweens::To([] { return 0.f; }, pitch, degrees, kNoseSwingSeconds))
      .Append(gw::Tweens::To([degrees] { return degrees; }, pitch, 0.f, kNoseSwingSeconds));
}
}  // namespace

// The services registered with inject are null-checked wherever they are used here, so a car also
// runs without them.
void CarController::Fields(gw::FieldList<CarController>& f) {
  f.field("colorType", &CarController::colorType);
  f.field("vehicleType", &CarController::vehicleType);
  f.inject("vfxManager", &CarController::vfxManager);
  f.inject("playManager", &CarController::playManager);
  f.inject("gameManager", &CarController::gameManager);
  f.inject("soundManager", &CarController::soundManager);
  f.inject("hapticManager", &CarController::hapticManager);
  f.inject("vehicleManager", &CarController::vehicleManager);
  f.field("isHeadOfConvoy", &CarController::isHeadOfConvoy);
  f.field("isMoving", &CarController::isMoving);
  f.field("isShowingEmoji", &CarController::isShowingEmoji);
  f.field("isReturningToOrigin", &CarController::isReturningToOrigin);
  f.field("crashVfxRefTr", &CarController::crashVfxRefTr);
  f.field("goldVfxRefTr", &CarController::goldVfxRefTr);
  f.field("emojiCanvasGroup", &CarController::emojiCanvasGroup);
  f.field("happyEmojis", &CarController::happyEmojis);
  f.field("sadEmojis", &CarController::sadEmojis);
  f.field("stopLightParticles", &CarController::stopLightParticles);
  f.field("startMovementRotation", &CarController::startMovementRotation);
  f.field("initPathDirIndicators", &CarController::initPathDirIndicators);
  f.field("dummyCar", &CarController::dummyCar);
  f.field("smokeParticleList", &CarController::smokeParticleList);
  f.field("aiPath", &CarController::aiPath);
  f.field("isReached", &CarController::isReached);
  f.field("crashOnce", &CarController::crashOnce);
  f.field("isFailCrashed", &CarController::isFailCrashed);
  f.field("originPos", &CarController::originPos);
  f.field("defModelScale", &CarController::defModelScale);
  f.field("originRot", &CarController::originRot);
  f.field("mainCam", &CarController::mainCam);
  f.field("isVisible", &CarController::isVisible);
  f.field("carModelTr", &CarController::carModelTr);
  f.field("pathIndicatorParentTr", &CarController::pathIndicatorParentTr);
  f.field("initPathIndicatorDirection", &CarController::initPathIndicatorDirection);
  f.field("carAreaController", &CarController::carAreaController);
  f.field("vehicleMovementController", &CarController::vehicleMovementController);
  f.field("targets", &CarController::targets);
}

// ---- lifecycle ----

void CarController::Awake() {
  mainCam = gw::Camera::main();
  aiPath = GetComponent<gw::PathFollower>();
  carAreaController = GetComponentInParent<CarAreaController>();
  vehicleMovementController = GetComponent<VehicleMovementController>();
  // The area's direction is copied, not shared; SetInitDirectionIndicator copies it again whenever
  // the arrow is refreshed.
  if (carAreaController) initPathIndicatorDirection = carAreaController->initPathIndicatorDirection;
  // Sets carModelTr and defModelScale, both of which StartIdleAnim needs later.
  SetCarModel();
  if (vehicleManager) vehicleManager->AddControllerToList(*this);
}

void CarController::OnEnable() {
  // StopEveryCar also sends the cars home, since StopCarOnCrash ends in ReturnToOrigin. OnDisable
  // removes the same two pairs, so a disabled car does not react.
  EventManager::StopEveryCar.Add(*this, &CarController::StopCarOnCrash);
  EventManager::ResetEveryCar.Add(*this, &CarController::ReturnToOrigin);
}

void CarController::OnDisable() {
  EventManager::StopEveryCar.Remove(*this, &CarController::StopCarOnCrash);
  EventManager::ResetEveryCar.Remove(*this, &CarController::ReturnToOrigin);
}

void CarController::OnTriggerEnter(gw::Collider& other) {
  RoadObstacleHit::OnCarBodyTouch(*this, other);
}

void CarController::Start() {
  isFailCrashed = false;
  // The pose is stored relative to the parent, and ReturnToOrigin tweens back to exactly these
  // local values.
  originPos = transform().localPosition();
  originRot = transform().localRotation();
  SetInitDirectionIndicator(true);
  CollectStopLights();
  if (dummyCar && aiPath) {
    if (auto* dummyFollower = dummyCar->gameObject().GetComponent<gw::PathFollower>()) {
      // The look-ahead dummy must plan on the same graphs as the car, or its answer would concern
      // other roads.
      dummyFollower->graphMask = aiPath->graphMask;
    }
  }
  StartIdleAnim();
}

void CarController::SetCarModel() {
  const gw::Transform& self = transform();
  // The first child whose name contains the model part wins; failing that, the second child is
  // taken if there is one.
  for (gw::Transform* child : self.children()) {
    if (child->gameObject().name().find(kModelNamePart) != std::string::npos) {
      carModelTr = child;
      break;
    }
  }
  if (!carModelTr && self.childCount() > 1) carModelTr = &self.GetChild(1);
  if (!carModelTr) {
    gw::Debug::LogWarning("Car '" + name() + "' has no model child");
    return;
  }
  // The resting scale that the idle bob starts from and returns to.
  defModelScale = carModelTr->localScale();
  if (initPathDirIndicators.empty() || !initPathDirIndicators.front()) return;
  pathIndicatorParentTr = initPathDirIndicators.front()->transform().parent();
  // With the arrows' parent under the model, the arrows follow its bob and pitch; the world pose
  // is kept. This comes after the model is chosen because it shifts the child indices that the
  // fallback above relies on.
  if (pathIndicatorParentTr && pathIndicatorParentTr.get() != carModelTr.get()) {
    pathIndicatorParentTr->SetParent(carModelTr.get(), true);
  }
}

void CarController::CollectStopLights() {
  for (gw::ParticleSystem* particles : GetComponentsInChildren<gw::ParticleSystem>()) {
    if (!particles->CompareTag(kStopLightTag)) continue;
    // Lights already listed are not added a second time.
    const bool known = std::any_of(stopLightParticles.begin(), stopLightParticles.end(),
                                   [&](const auto& light) { return light.get() == particles; });
    if (!known) stopLightParticles.emplace_back(particles);
  }
  // The lights start dark; StopAnim flashes them.
  for (const auto& light : stopLightParticles) {
    if (light) light->gameObject().SetActive(false);
  }
}

void CarController::StartIdleAnim() {
  if (!carModelTr) return;
  // Back to the resting scale first, so the endless yoyo swings between it and a height 0.065
  // greater.
  carModelTr->SetLocalScale(defModelScale);
  // The random delay of up to 0.3 s keeps neighbouring cars from bobbing in step.
  gw::DOScale(*carModelTr, defModelScale + gw::Vector3(0.f, kIdleScaleRise, 0.f), kIdleHalfPeriod)
      .SetEase(gw::Ease::OutQuad)
      .SetLoops(-1, gw::LoopType::Yoyo)
      .SetId(TweenId("IdleAnim"))
      .SetDelay(gw::Random::Range(0.f, kIdleMaxStartDelay));
}

std::string CarController::TweenId(const char* word) const {
  // The instance id keeps cars apart: id 42 gives "42MoveAnim", so killing by that name leaves
  // other cars' tweens running.
  return std::to_string(GetInstanceID()) + word;
}

gw::Tween CarController::Owned(gw::Tween tween) {
  // Binds the tween to this car and its life token; the callbacks that capture a bare this belong
  // to tweens passed through here.
  return tween.SetTarget(this, LifeToken());
}

// ---- release, targets, arrival ----

void CarController::TriggerEvent() {
  // An arrived car ignores a release, so a convoy can be triggered while some of its cars are
  // already done.
  if (IsGameOver() || !vehicleMovementController || isReached) return;
  isMoving = true;
  if (soundManager) soundManager->PlayAudio(SoundType::CarMoving, -1.f);
  ArrowIndicatorAppearToggle(false);
  // The own collider may still be off, for example after a soft hit, and a driving car needs it
  // for contacts.
  ClickableColliderToggle(true);
  // The lift starts on the next tween update, as a sequence's only step.
  Owned(gw::Tweens::Sequence().AppendCallback([this] { DriveAnimOnMovement(); }));
  vehicleMovementController->Move(targets);
}

void CarController::DriveAnimOnMovement() {
  // Completes a running stop dip, which puts the pitch back to level before the lift writes to it.
  // The temporary id string lives until the call ends, so the view stays valid.
  gw::Tweens::Kill(std::string_view(TweenId("StopAnim")), true);
  ScaleSmoke(kDrivingSmokeScale);
  // The negative sign swings the model the opposite way to the dip in StopAnim.
  Owned(NoseSwing(carModelTr, -startMovementRotation)).SetId(TweenId("MoveAnim"));
}

void CarController::AStarDestinationReachScanning() {
  if (isReached || !vehicleMovementController || targets.empty()) return;
  // With three targets, an index of 0 to 2 means the route goes on; at 3 the last leg is under way
  // and the distance decides.
  if (vehicleMovementController->targetIndex != static_cast<int>(targets.size())) {
    MoveNextTarget();
    return;
  }
  const gw::Ref<gw::Transform>& last = targets.back();
  if (!last || gw::Vector3::Distance(transform().position(), last->position()) >= kArrivalDistance) return;
  // Set before the handler so that the next scan stops at the first test and the score is added
  // once.
  isReached = true;
  OnVehicleReachedToFinalDestination();
}

void CarController::MoveNextTarget() {
  // The whole list is passed each time; the position along it is the controller's targetIndex. The
  // caller has already checked the controller for null.
  vehicleMovementController->Move(targets);
}

void CarController::OnVehicleReachedToFinalDestination() {
  // Before the score: the last car's arrival wins the level, and the win panel must open after a
  // tutorial step that this arrival finishes.
  if (!IsGameOver()) EventManager::ProgressTutorial.Invoke(TutorialSteps::VehiclePlaced);
  if (playManager) playManager->AddScore();
  if (soundManager) soundManager->PlayAudio(SoundType::CarParked, -1.f);
  ScaleSmoke(gw::Vector3::zero());
  // A car that has arrived can no longer be hit or tapped.
  SetAllCollidersEnabled(false);
}

void CarController::CheckVisibility() {
  // The camera found in Awake may be gone, so it is looked up again.
  if (!mainCam) mainCam = gw::Camera::main();
  if (!mainCam || !isVisible) return;
  const gw::Vector3 screen = mainCam->WorldToScreenPoint(transform().position());
  // The borders count as inside: on a view 1080 pixels wide, x = 1080 is still on screen.
  const bool onScreen = screen.x >= 0.f && screen.x <= static_cast<float>(mainCam->pixelWidth()) &&
                        screen.y >= 0.f && screen.y <= static_cast<float>(mainCam->pixelHeight());
  if (onScreen) return;
  // Nothing here sets it back, so the gold effect and the sound play once per car.
  isVisible = false;
  if (vfxManager) {
    gw::Transform& at = goldVfxRefTr ? *goldVfxRefTr : transform();
    const gw::Quaternion rotation = crashVfxRefTr ? crashVfxRefTr->rotation() : transform().rotation();
    PlayVfxOnRefTransform(vfxManager->PlayVfx(VfxType::OutOfScreenGold, at.position(), rotation), &at);
  }
  if (soundManager) soundManager->PlayAudio(SoundType::CarWentOutOfScreen, -1.f);
}

void CarController::PlayVfxOnRefTransform(gw::GameObject* vfx, gw::Transform* refTr) {
  if (!vfx || !refTr) return;
  // Where the effect would sit as the anchor's child with a reset local pose, placed there directly:
  // parenting it under the anchor on the way would allocate the anchor's child list for every car that
  // leaves.
  gw::Transform& effect = vfx->transform();
  // Without a parent the local scale equals the world scale, which is why the anchor's lossy scale
  // can be assigned directly below.
  effect.SetParent(nullptr, true);
  effect.SetPositionAndRotation(refTr->position(), refTr->rotation());
  effect.SetLocalScale(refTr->lossyScale());
}

// ---- stops ----

void CarController::OnAnyObstacleDetected(EmojiType emojiType) {
  // Besides skipping standing cars, this test ends the recursion below: the head is in its own
  // convoy list and calls itself again, so Stop must have cleared canMove by then.
  if (isReached || !aiPath || !aiPath->canMove) return;
  isMoving = false;
  if (vehicleMovementController) vehicleMovementController->Stop();
  ShowEmoji(emojiType, -1);
  StopAnim();
  // A follower that meets an obstacle stops alone; the head takes the rest of the convoy with it.
  if (!isHeadOfConvoy || !carAreaController) return;
  // By index: a stopped car changes no list, but the list is the area's, not ours.
  const auto& convoy = carAreaController->carControllers;
  for (size_t i = 0; i < convoy.size(); ++i) {
    if (CarController* car = convoy[i].get()) car->OnAnyObstacleDetected(emojiType);
  }
}

void CarController::StopAnim() {
  // Finishes the lift at level pitch, so that the dip does not fight it over the same rotation.
  gw::Tweens::Kill(std::string_view(TweenId("MoveAnim")), true);
  ScaleSmoke(gw::Vector3::zero());
  // The dip plays on the model found on creation: re-parenting the arrows moves the car's child indices.
  Owned(NoseSwing(carModelTr, kStopDipDegrees)).SetId(TweenId("StopAnim"));
  auto brakeLights = [this](bool on) {
    for (const auto& light : stopLightParticles) {
      if (light) light->gameObject().SetActive(on);
    }
  };
  // The brake lights go on at the sequence's first step and off 0.3 s later.
  Owned(gw::Tweens::Sequence()
            .AppendCallback([brakeLights] { brakeLights(true); })
            .AppendInterval(kBrakeLightSeconds)
            .AppendCallback([brakeLights] { brakeLights(false); }));
}

// ---- joining another convoy ----

void CarController::JoinTheOtherConvoy(CarAreaController& otherConvoy) {
  CarAreaController* oldArea = carAreaController.get();
  // Joining its own convoy would append the cars to the list they are already in.
  if (!oldArea || oldArea == &otherConvoy) return;
  // A copy: the old list stays as it is until its area goes, while the other list grows.
  const std::vector<gw::Ref<CarController>> leaving = oldArea->carControllers;
  for (const auto& entry : leaving) {
    CarController* car = entry.get();
    if (!car) continue;
    // The joining cars give up the head role, so the other convoy keeps the head it had.
    car->isHeadOfConvoy = false;
    otherConvoy.carControllers.emplace_back(*car);
    // The world pose is kept, so the car does not jump. The origin is read afterwards because it
    // must be local to the new parent; a later return ends where the car stood when it joined.
    car->transform().SetParent(&otherConvoy.transform(), true);
    car->carAreaController = &otherConvoy;
    car->originPos = car->transform().localPosition();
    car->originRot = car->transform().localRotation();
  }
  // By now the cars hang under the other area, so they do not go down with the old object.
  gw::Destroy(oldArea->gameObject(), kJoinedAreaDestroyDelay);
}

// ---- taps ----

void CarController::Interact() {
  // While a car slides back, its light and colliders are not yet restored, so taps wait.
  if (vehicleManager && vehicleManager->IsAnyCarReturning()) return;
  if (isMoving || IsGameOver() || !carAreaController) return;
  const std::vector<TrafficLightController*> lights = GetConnectedLights();
  // Without a connected light the tap releases the convoy directly; otherwise the light takes the
  // tap and decides what follows.
  if (lights.empty()) {
    carAreaController->MoveTheConvoy();
    EventManager::ProgressTutorial.Invoke(TutorialSteps::SelectCar);
    return;
  }
  if (TrafficLightController* nearest = GetNearestLightFromList(lights)) nearest->Interact();
}

gw::Vector3 CarController::HeadPosition() const {
  const CarController* head = carAreaController ? carAreaController->GetHeadOfConvoy() : nullptr;
  // Distances to lights are measured from the head, whichever car was tapped; without a head the
  // car stands in for it.
  return head ? head->transform().position() : transform().position();
}

std::vector<TrafficLightController*> CarController::GetConnectedLights() {
  std::vector<TrafficLightController*> lights;
  CarAreaController* area = carAreaController.get();
  if (!area) return lights;
  // The area's own light goes in first, without a distance or colour check.
  if (area->trafficLightController) lights.push_back(area->trafficLightController.get());
  const gw::Vector3 head = HeadPosition();
  auto listed = [&](const TrafficLightController* light) {
    return std::find(lights.begin(), lights.end(), light) != lights.end();
  };
  for (TrafficLightController* light : gw::FindObjectsOfType<TrafficLightController>()) {
    // Near the head and either not green or locked; a green, unlocked light does not hold the
    // convoy.
    const bool connectable =
        gw::Vector3::Distance(head, light->GetDistanceCheckPos()) < kLightConnectDistance &&
        (!light->IsGreen() || light->isLocked);
    // This query also writes: a light that no longer connects loses its second link to the area,
    // unless the area is its first target too. A light linked both ways is listed once.
    if (light->secondTargetCarAreaController == area) {
      if (connectable && !listed(light)) {
        lights.push_back(light);
      } else if (!connectable && light->targetCarAreaController != area) {
        light->secondTargetCarAreaController = nullptr;
      }
    }
    if (light->targetCarAreaController == area && connectable && !listed(light)) lights.push_back(light);
  }
  return lights;
}

TrafficLightController* CarController::GetNearestLightFromList(
    const std::vector<TrafficLightController*>& lights) const {
  const CarAreaController* area = carAreaController.get();
  const gw::Vector3 head = HeadPosition();
  TrafficLightController* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (TrafficLightController* light : lights) {
    // Destruction may be delayed, so a light can still be found while it is on its way out.
    if (!light || light->IsDestroyPending()) continue;
    const bool targetsArea =
        light->targetCarAreaController == area || light->secondTargetCarAreaController == area;
    const bool eligible =
        !light->IsGreen() || light->isLocked || targetsArea || !light->targetCarAreaController;
    if (!eligible) continue;
    const float distance = gw::Vector3::Distance(head, light->transform().position());
    // With equal distances the earlier light stays, which favours the area's own light at the
    // front of the list.
    if (distance < best) {
      best = distance;
      nearest = light;
    }
  }
  return nearest;
}

// ---- looks ----

void CarController::ShowEmoji(EmojiType emojiType, int emojiIndex) {
  const bool sad = emojiType == EmojiType::Sad;
  const std::vector<gw::Ref<gw::GameObject>>& pictures = sad ? sadEmojis : happyEmojis;
  const float hold = sad ? kSadEmojiHoldSeconds : kHappyEmojiHoldSeconds;
  isShowingEmoji = true;
  // -1 asks for a random picture. With an empty list no index passes the next test, so the
  // pictures stay as they are and the fade still runs.
  if (emojiIndex == -1) emojiIndex = gw::Random::Range(0, static_cast<int>(pictures.size()));
  if (emojiIndex >= 0 && emojiIndex < static_cast<int>(pictures.size())) {
    // Both lists are cleared, since a sad face may replace a happy one still on show.
    for (const auto* list : {&happyEmojis, &sadEmojis}) {
      for (const auto& picture : *list) {
        if (picture) picture->SetActive(false);
      }
    }
    if (const auto& chosen = pictures[static_cast<size_t>(emojiIndex)]) chosen->SetActive(true);
  }
  // Dropped without completing, so the new fade starts from the present alpha and the old ending
  // does not clear isShowingEmoji.
  emojiSequence.Kill(false);
  gw::Ref<gw::CanvasGroup> group = emojiCanvasGroup;
  auto alpha = [group] { return group ? group->alpha : 0.f; };
  auto setAlpha = [group](float value) {
    if (group) group->alpha = value;
  };
  // Fade in 0.3 s, hold, fade out 0.3 s; the flag falls after the last step.
  emojiSequence = Owned(gw::Tweens::Sequence()
                            .Append(gw::Tweens::To(alpha, setAlpha, 1.f, kEmojiFadeSeconds))
                            .AppendInterval(hold)
                            .Append(gw::Tweens::To(alpha, setAlpha, 0.f, kEmojiFadeSeconds))
                            .OnComplete([this] { isShowingEmoji = false; }));
}

void CarController::SetInitDirectionIndicator(bool onlyHoc) {
  if (!carAreaController) carAreaController = GetComponentInParent<CarAreaController>(true);
  if (carAreaController) initPathIndicatorDirection = carAreaController->initPathIndicatorDirection;
  // The arrows go off before the early return, so with onlyHoc a car that is not the head ends up
  // showing none.
  for (const auto& arrow : initPathDirIndicators) {
    if (arrow) arrow->SetActive(false);
  }
  if (onlyHoc && !isHeadOfConvoy) return;
  // The direction serves as the index into the arrow list, so the list's order must match the
  // enum. A negative value turns into a huge index and fails the size test.
  const auto index = static_cast<size_t>(initPathIndicatorDirection);
  if (index < initPathDirIndicators.size() && initPathDirIndicators[index]) {
    initPathDirIndicators[index]->SetActive(true);
  }
}

void CarController::ArrowIndicatorAppearToggle(bool showArrow) {
  const float target = showArrow ? 1.f : 0.f;
  for (const auto& arrow : initPathDirIndicators) {
    // Inactive arrows keep their alpha; the fade touches just what is shown.
    if (!arrow || !arrow->activeSelf()) continue;
    for (gw::SpriteRenderer* sprite : arrow->GetComponentsInChildren<gw::SpriteRenderer>(true)) {
      // The fade holds its own reference to the sprite, which may disappear within the half
      // second.
      gw::Ref<gw::SpriteRenderer> picture = sprite;
      gw::Tweens::ToAlpha([picture] { return picture ? picture->color : gw::Color::white(); },
                          [picture](gw::Color color) {
                            if (picture) picture->color = color;
                          },
                          target, kArrowFadeSeconds)
          .SetTarget(sprite, sprite->LifeToken());
    }
  }
}

gw::Collider* CarController::OwnCollider() const {
  // Looks on the car's own object, unlike SetAllCollidersEnabled, which covers the children as
  // well.
  return GetComponent<gw::Collider>();
}

void CarController::ClickableColliderToggle(bool isEnabled) {
  if (gw::Collider* own = OwnCollider()) own->SetEnabled(isEnabled);
}

void CarController::SetAllCollidersEnabled(bool enabled) {
  for (gw::Collider* collider : GetComponentsInChildren<gw::Collider>(true)) collider->SetEnabled(enabled);
}

void CarController::ScaleSmoke(gw::Vector3 scale) {
  for (const auto& smoke : smokeParticleList) {
    // A zero scale hides the smoke without stopping the particle system, so a later release can
    // simply scale it up again.
    if (smoke) gw::DOScale(smoke->transform(), scale, kSmokeSeconds);
  }
}

void CarController::TeleportToTarget(gw::Transform& finalTarget) {
  // Off before the jump, so the car makes no contact where it lands. The rotation is left as it
  // is.
  SetAllCollidersEnabled(false);
  transform().SetPosition(finalTarget.position());
}

bool CarController::CanReachDestination() {
  DummyMovementController* dummy =
      dummyCar ? dummyCar->gameObject().GetComponent<DummyMovementController>() : nullptr;
  if (!dummy) {
    gw::Debug::LogWarning("Car '" + name() + "' has no look-ahead dummy");
    // Without a dummy nothing can be said about the route, so it counts as blocked.
    return false;
  }
  dummy->Move(targets);
  // The dummy is sent along the car's own targets; the route is free when its hit list is empty as
  // Move returns.
  return dummy->hitList.empty();
}

bool CarController::IsGameOver() const {
  // Without a game manager the game counts as running.
  return gameManager && gameManager->currentGameState == GameStates::GameOver;
}
