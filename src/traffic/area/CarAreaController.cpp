/*
 * Runs one convoy: it finds the cars, marks which of them lead, and releases them all along the
 * shared target list. A release enters through TriggerEvent, which checks the traffic light, and
 * continues in MoveTheConvoy, which starts the cars, schedules the removal of blocks and spends a
 * move. Update handles the impatience of waiting cars and a periodic look at the road ahead. The
 * remaining methods serve direction arrows, light resets, placing cars while authoring a level,
 * and the points the camera framing must include.
 */
#include "traffic/area/CarAreaController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/events/EventManager.h"
#include "flow/camera/LevelFraming.h"
#include "flow/play/PlayManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/log/Debug.h"
#include "platform/math/Ray.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "traffic/car/CarController.h"
#include "traffic/interaction/InteractionExternalTrigger.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/movement/VehicleManager.h"

void CarAreaController::Fields(gw::FieldList<CarAreaController>& f) {
  f.field("showEmoji", &CarAreaController::showEmoji);
  f.field("isHaveLight", &CarAreaController::isHaveLight);
  f.field("setHeadOfConvoyOnLevelLoad", &CarAreaController::setHeadOfConvoyOnLevelLoad);
  f.field("initPathIndicatorDirection", &CarAreaController::initPathIndicatorDirection);
  f.field("removeBlockDelay", &CarAreaController::removeBlockDelay);
  f.field("carAreaTriggerDelay", &CarAreaController::carAreaTriggerDelay);
  f.field("trafficLightController", &CarAreaController::trafficLightController);
  f.field("targets", &CarAreaController::targets);
  f.field("triggerableList", &CarAreaController::triggerableList);
  f.field("developerMode", &CarAreaController::developerMode);
  f.field("carControllers", &CarAreaController::carControllers);
  f.field("blockList", &CarAreaController::blockList);
  f.inject("vfxManager", &CarAreaController::vfxManager);
  f.inject("playManager", &CarAreaController::playManager);
  f.field("canMove", &CarAreaController::canMove);
  f.field("shouldShowNegativeEmoji", &CarAreaController::shouldShowNegativeEmoji);
  f.field("isGreenLightOn", &CarAreaController::isGreenLightOn);
  f.field("nonMoveWaitTimeCounter", &CarAreaController::nonMoveWaitTimeCounter);
  f.field("angerTimeRandOffset", &CarAreaController::angerTimeRandOffset);
  f.field("initTrafficLightController", &CarAreaController::initTrafficLightController);
  f.field("defaultPathIndicatorDirection", &CarAreaController::defaultPathIndicatorDirection);
  f.field("tempTime", &CarAreaController::tempTime);
}

void CarAreaController::Methods(gw::MethodList<CarAreaController>& m) {
  // MoveTheConvoy schedules RemoveBlocks by this string, so the two must stay identical.
  m.method("RemoveBlocks", &CarAreaController::RemoveBlocks);
  m.method("MoveTheConvoy", &CarAreaController::MoveTheConvoy);
  m.method("TriggerConnectedAreas", &CarAreaController::TriggerConnectedAreas);
  m.method("SetHeadOfConvoy", &CarAreaController::SetHeadOfConvoy);
  m.method("UpdateDirectionArrowForAll", &CarAreaController::UpdateDirectionArrowForAll);
  m.method("ResetTrafficLight", &CarAreaController::ResetTrafficLight);
  m.method("SetDirIndicatorToDefault", &CarAreaController::SetDirIndicatorToDefault);
  m.method("TeleportTheConvoyToTarget", &CarAreaController::TeleportTheConvoyToTarget);
}

void CarAreaController::Awake() {
  SetCarControllerList();
  angerTimeRandOffset = gw::Random::Range(0.f, kMaxAngerOffset);
  // Keeps the starting direction, because UpdateDirectionArrow overwrites
  // initPathIndicatorDirection.
  defaultPathIndicatorDirection = initPathIndicatorDirection;
  // Decides by chance whether Update runs the waiting anger for this area at all.
  shouldShowNegativeEmoji = gw::Random::Range(0, 2) == 0;
}

void CarAreaController::OnEnable() {
  SetHeadOfConvoy();
}

// A list filled in beforehand wins; otherwise only direct, active children with a CarController
// are taken, in child order.
void CarAreaController::SetCarControllerList() {
  if (!carControllers.empty()) return;
  for (gw::Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (auto* car = child->gameObject().GetComponent<CarController>()) carControllers.emplace_back(car);
  }
}

// ---- head of the convoy ----

bool CarAreaController::IsAnyCarInFront(const CarController& car) const {
  const gw::Transform& self = car.transform();
  const gw::Vector3 forward = self.forward();
  for (const gw::Ref<CarController>& other : carControllers) {
    if (!other || &other->transform() == &self) continue;
    // Left unnormalised, since only the sign of the dot product matters. With forward (0, 0, 1), a
    // car at offset (1, 0, 1) gives 1 and is in front, while one level with it at (1, 0, 0) gives
    // 0 and is not.
    const gw::Vector3 toOther = other->transform().position() - self.position();
    // A positive dot product already keeps the angle below 90 degrees, inside the 91-degree cone.
    if (toOther.magnitude() < kHeadCheckDistance && gw::Vector3::Dot(forward, toOther) > 0.f) return true;
  }
  return false;
}

// Several cars can become heads, for example two side by side. With the switch off, the flags
// already on the cars stand.
void CarAreaController::SetHeadOfConvoy() {
  if (!setHeadOfConvoyOnLevelLoad) return;
  for (const gw::Ref<CarController>& car : carControllers) {
    if (car) car->isHeadOfConvoy = !IsAnyCarInFront(*car);
  }
}

// When several cars are marked, the last in the list wins; null when none is.
CarController* CarAreaController::GetHeadOfConvoy() const {
  CarController* head = nullptr;
  for (const gw::Ref<CarController>& car : carControllers) {
    if (car && car->isHeadOfConvoy) head = car.get();
  }
  return head;
}

// Goes by list order, not by position or the head flag, so it can differ from GetHeadOfConvoy.
CarController* CarAreaController::FirstCar() const {
  for (const gw::Ref<CarController>& car : carControllers) {
    if (car) return car.get();
  }
  // Warns once per area, because the idle check keeps asking.
  if (!warnedEmpty_) {
    gw::Debug::LogWarning("Car area has no car => " + name() + " (at '" + gameObject().ScenePath() + "')");
    warnedEmpty_ = true;
  }
  return nullptr;
}

// ---- release ----

void CarAreaController::TriggerEvent(TrafficLightController* _trafficLightController) {
  // The new light is kept even if the convoy does not move now; null leaves the current one in
  // place.
  if (_trafficLightController) trafficLightController = _trafficLightController;
  if (!isHaveLight || isGreenLightOn) MoveTheConvoy();
}

void CarAreaController::MoveTheConvoy() {
  CarController* first = FirstCar();
  // Only the first car is asked. Leaving here spends no move and schedules nothing.
  if (!first || first->isReturningToOrigin) return;
  canMove = true;
  nonMoveWaitTimeCounter = 0.f;
  for (const gw::Ref<CarController>& car : carControllers) {
    if (!car) continue;
    car->SetTargets(targets);
    car->TriggerEvent();
    // A car already showing an emoji turns happy at once; the others wait for the delay and must
    // still be moving then.
    if (car->isShowingEmoji) {
      car->ShowEmoji(EmojiType::Happy, -1);
    } else {
      StartCoroutine(ShowEmojiWithDelay(true, car, kDepartureEmojiDelay));
    }
  }
  // A delay of exactly 0 is replaced by the minimum, so the blocks are still removed through a
  // scheduled call.
  Invoke("RemoveBlocks", removeBlockDelay == 0.f ? kMinRemoveBlockDelay : removeBlockDelay);
  if (auto* external = GetComponent<InteractionExternalTrigger>()) external->TriggerFunc();
  if (playManager && playManager->DoesLevelHaveMoveCount()) DecreaseMoveCount();
}

void CarAreaController::DecreaseMoveCount() {
  // Lowers the count first, so that the check below includes the move just made.
  playManager->DecreaseMoveCount();
  // Judged by the scene's vehicle registry, which outlives this area (a merged convoy's area goes away).
  if (!playManager->AreMovesSpent()) return;
  if (VehicleManager* vehicles = gw::FindObjectOfType<VehicleManager>())
    vehicles->JudgeOnceSettled(*playManager);
}

gw::Routine CarAreaController::ShowEmojiWithDelay(bool shouldShowEmoji, gw::Ref<CarController> carController,
                                                  float delayTime) {
  co_await gw::WaitForSeconds{delayTime};
  // Checked after the wait, because the car may have gone or stopped meanwhile. MoveTheConvoy
  // passes true, so showEmoji does not matter for its calls.
  if (!(shouldShowEmoji || showEmoji) || !carController || !carController->isMoving) co_return;
  carController->ShowEmoji(EmojiType::Happy, -1);
}

void CarAreaController::RemoveBlocks() {
  for (const gw::Ref<gw::GameObject>& block : blockList) {
    if (block) block->SetActive(false);
  }
  // The scan must follow the deactivation, or the graph would be built with the blocks still
  // standing.
  if (gw::NavGraphHolder* graphs = gw::NavGraphHolder::Active()) graphs->Scan();
}

void CarAreaController::TriggerConnectedAreas() {
  for (const gw::Ref<Triggerable>& linked : triggerableList) {
    // Entries that are null or not car areas fail the cast and are skipped. Passing null lets each
    // area keep its own light, so one that has a light not yet green stays put.
    if (auto* area = dynamic_cast<CarAreaController*>(linked.get())) area->TriggerEvent(nullptr);
  }
}

// ---- each frame ----

void CarAreaController::Update() {
  // Anger is handled before the early return, so it also covers areas with lights and convoys not
  // yet released; the idle check is for released convoys without a light.
  if (shouldShowNegativeEmoji) HandleConvoyAngerOnWaiting();
  if (isHaveLight || !canMove) return;
  IdleCheck();
}

void CarAreaController::HandleConvoyAngerOnWaiting() {
  nonMoveWaitTimeCounter += gw::Time::deltaTime();
  const float waitTimeToAnger = vfxManager ? vfxManager->waitTimeToAnger : kDefaultWaitTimeToAnger;
  // With a wait of 10 s and an offset of 2 s, the cars turn sad once the counter passes 12 s. The
  // counter then restarts with a fresh offset, so the intervals vary. MoveTheConvoy also sets the
  // counter to zero.
  if (nonMoveWaitTimeCounter <= waitTimeToAnger + angerTimeRandOffset) return;
  nonMoveWaitTimeCounter = 0.f;
  angerTimeRandOffset = gw::Random::Range(0.f, kMaxAngerOffset);
  for (const gw::Ref<CarController>& car : carControllers) {
    // Moving cars and those already showing an emoji are left alone.
    if (car && !car->isMoving && !car->isShowingEmoji) car->ShowEmoji(EmojiType::Sad, -1);
  }
}

void CarAreaController::IdleCheck() {
  tempTime += gw::Time::deltaTime();
  if (tempTime <= kIdleCheckPeriod) return;
  tempTime = 0.f;
  bool anyStanding = false;
  for (const gw::Ref<CarController>& car : carControllers)
    anyStanding = anyStanding || (car && !car->isMoving);
  // Any standing car prompts the check, but the ray starts from the first car in the list. The
  // result is only logged.
  if (anyStanding && CheckFrontOfCar()) gw::Debug::Log("Can Go");
}

bool CarAreaController::CheckFrontOfCar() const {
  const CarController* first = FirstCar();
  if (!first) return false;
  const gw::Transform& car = first->transform();
  gw::RaycastHit hit;
  // The ray has no length limit, so a vehicle far down the road counts as well. Hitting nothing
  // means the way is clear, and so does hitting anything without one of the two tags below.
  if (!gw::Physics::Raycast(gw::Ray(car.position(), car.forward()), hit, gw::Physics::kInfinity,
                            gw::Physics::kDefaultRaycastLayers)) {
    return true;
  }
  return !hit.collider->CompareTag("Vehicle") && !hit.collider->CompareTag("RoadObstacle");
}

// ---- arrows ----

void CarAreaController::UpdateDirectionArrow(InitPathIndicatorDirection direction) {
  // Stored even when no car is marked as head, in which case no arrow is refreshed.
  initPathIndicatorDirection = direction;
  if (CarController* head = GetHeadOfConvoy()) head->SetInitDirectionIndicator(true);
}

void CarAreaController::UpdateDirectionArrowForAll() {
  // Searches the hierarchy rather than carControllers, so cars missing from that list are reached
  // too.
  for (CarController* car : GetComponentsInChildren<CarController>()) car->SetInitDirectionIndicator(false);
}

// ---- lights ----

void CarAreaController::ResetTrafficLight() {
  // Drops any light handed over by TriggerEvent. Without an initial light the area ends with none,
  // and isGreenLightOn keeps its value.
  trafficLightController = initTrafficLightController;
  if (!initTrafficLightController) return;
  initTrafficLightController->Reset();
  isGreenLightOn = false;
}

// Takes effect at the next ResetTrafficLight; the light in use is not changed here.
void CarAreaController::SetInitTrafficLightController(TrafficLightController* initLightController) {
  initTrafficLightController = initLightController;
}

// ---- level authoring ----

void CarAreaController::TeleportTheConvoyToTarget() {
  // Only the last entry counts: if it is null, the method warns and stops even when earlier
  // targets exist.
  gw::Transform* finalTarget = targets.empty() ? nullptr : targets.back().get();
  if (!finalTarget) {
    gw::Debug::LogWarning("There is no target point for area => " + name());
    return;
  }
  for (const gw::Ref<CarController>& car : carControllers) {
    if (car) car->TeleportToTarget(*finalTarget);
  }
}

void CarAreaController::SetAllCarDistance(int axis, bool isNegative, float yOffset) {
  const std::vector<CarController*> cars = GetComponentsInChildren<CarController>();
  const gw::Vector3 areaPosition = transform().localPosition();
  // The area drops to height 0 because the cars carry the height themselves through yOffset.
  transform().SetLocalPosition({areaPosition.x, 0.f, areaPosition.z});
  for (CarController* car : cars) car->transform().SetLocalPosition({0.f, yOffset, 0.f});
  const float step = isNegative ? -kConvoySpacing : kConvoySpacing;
  for (CarController* car : cars) {
    // The spacing follows the sibling index: the child at index 2 sits two spacings from the
    // area's origin, on the negative side if asked. Children that are not cars use up an index and
    // leave a gap.
    const float offset = step * static_cast<float>(car->transform().GetSiblingIndex());
    gw::Vector3 position{0.f, yOffset, 0.f};
    switch (axis) {
      case X:
        position.x = offset;
        break;
      case Y:
        // Along Y the offset replaces yOffset instead of adding to it.
        position = {0.f, offset, 0.f};
        break;
      case Z:
        position.z = offset;
        break;
      // Neither value names one axis, so every car stays at the area's origin, raised by yOffset.
      case None:
      case All:
        break;
      default:
        throw std::out_of_range("axis: " + std::to_string(axis) + " is not a single axis");
    }
    car->transform().SetLocalPosition(position);
  }
}

// A car turning at a target sweeps round it by up to its own half length.
void CarAreaController::AddFramedPoints(std::vector<gw::Vector3>& points) const {
  float reach = 0.f;
  for (const gw::Ref<CarController>& car : carControllers) {
    if (!car) continue;
    const gw::Vector3 at = car->transform().position();
    for (const gw::Vector3& corner : LevelFraming::DrawnCorners(car->gameObject())) {
      // Height is ignored: a corner 1 across and 2.4 along from the car's position gives a reach
      // of 2.6. The largest over all cars is used at every target.
      reach = std::max(reach, gw::Vector3(corner.x - at.x, 0.f, corner.z - at.z).magnitude());
    }
  }
  // Leaves out the last target: with three, indices 0 and 1 are used. Writing i + 1 keeps an empty
  // list from wrapping round, as size() - 1 would.
  for (size_t i = 0; i + 1 < targets.size(); ++i) {
    if (!targets[i]) continue;
    const gw::Vector3 at = targets[i]->position();
    for (const gw::Vector3 offset : {gw::Vector3(reach, 0.f, 0.f), gw::Vector3(-reach, 0.f, 0.f),
                                     gw::Vector3(0.f, 0.f, reach), gw::Vector3(0.f, 0.f, -reach)}) {
      // Four points, one reach away along X and Z, stand for the swept circle; with no cars they
      // all fall on the target itself.
      points.push_back(at + offset);
    }
  }
}
