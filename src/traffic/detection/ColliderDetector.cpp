/*
 * Turns trigger contacts at a car's front into collecting, crashing, merging, registering with a
 * light or losing the level. A contact that enters goes straight to collection, while one that
 * stays passes the tag, returning-car, lock and ray filters before one of two handlers runs. The
 * lock closes before the handler is called, so it is spent even when the handler finds nothing to
 * do. Both paths depend on the car found in Awake and do nothing without it.
 */
#include "traffic/detection/ColliderDetector.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"
#include "services/remote/RemoteConfigData.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/common/Interfaces.h"
#include "traffic/light/TrafficLightController.h"

void ColliderDetector::Fields(gw::FieldList<ColliderDetector>& f) {
  f.field("isOnce", &ColliderDetector::isOnce);
  f.field("carController", &ColliderDetector::carController);
  f.field("pathFollower", &ColliderDetector::pathFollower);
}

void ColliderDetector::Awake() {
  pathFollower = GetComponentInParent<gw::PathFollower>();
  carController = GetComponentInParent<CarController>();
}

// Neither the lock nor the ray applies here, so an item is still collected while reactions to
// staying contacts are locked.
void ColliderDetector::OnTriggerEnter(gw::Collider& other) {
  ICollectable* collectable = other.gameObject().GetComponent<ICollectable>();
  if (collectable && carController) collectable->Collect(carController->gameObject());
}

void ColliderDetector::OnTriggerStay(gw::Collider& other) {
  gw::Transform& seen = other.transform();
  const bool vehicle = seen.CompareTag(kVehicleTag);
  if (!vehicle && !seen.CompareTag(kRoadObstacleTag)) return;
  CarController* self = carController.get();
  if (!self || self->isReturningToOrigin) return;
  // The lock is tested before the ray: the same outcome, without a ray per step while locked.
  if (isOnce || !IsStraightAhead(seen)) return;
  isOnce = true;
  // The string must match the name registered in Methods, through which the lock is reopened.
  Invoke("ResetIsOnce", kReactionLockSeconds);
  if (vehicle) {
    OnVehicleAhead(*self, seen);
  } else {
    OnRoadObstacleAhead(*self, other);
  }
}

bool ColliderDetector::IsStraightAhead(const gw::Transform& other) {
  const gw::Transform& self = transform();
  gw::Physics::RaycastAll(gw::Ray(self.position(), self.forward()), hits_, kLookAheadDistance,
                          gw::Physics::kDefaultRaycastLayers);
  // All hits are searched, not just the nearest, so something standing in between does not hide
  // the target. Transforms are compared by identity: a hit on a parent or child of the touched
  // object does not count.
  return std::any_of(hits_.begin(), hits_.end(),
                     [&](const gw::RaycastHit& hit) { return hit.transform == &other; });
}

void ColliderDetector::OnVehicleAhead(CarController& self, gw::Transform& other) {
  CarController* otherCar = other.gameObject().GetComponentInParent<CarController>();
  if (!otherCar || otherCar == &self) return;
  // The mismatch is tested before the convoys are compared, so mismatched cars crash even within
  // one convoy. Matching cars that share an area fall through and nothing happens.
  if (self.colorType != otherCar->colorType || self.vehicleType != otherCar->vehicleType) {
    self.Crash(*otherCar);
    FailWithRemoteChecked();
    return;
  }
  if (self.carAreaController != otherCar->carAreaController) MergeInto(self, *otherCar);
}

void ColliderDetector::MergeInto(CarController& self, CarController& other) {
  self.OnAnyObstacleDetected(EmojiType::Happy);
  const gw::Vector3 selfPosition = self.transform().position();
  const gw::Vector3 otherPosition = other.transform().position();
  const float step = transform().localScale().x / kBackOffScaleDivisor;
  // The car backs away from the other one by a share of the gap between them. With a detector
  // scale of 0.95 the share is 0.95 / 4.75 = 0.2, so a car 4 units behind the other slides back
  // 0.8.
  gw::DOMove(self.transform(), selfPosition + (selfPosition - otherPosition) * step, kBackOffSeconds)
      .SetDelay(kBackOffDelay);
  if (!other.carAreaController) return;
  self.JoinTheOtherConvoy(*other.carAreaController);
  if (other.isMoving) other.carAreaController->MoveTheConvoy();
}

void ColliderDetector::OnRoadObstacleAhead(CarController& self, gw::Collider& other) {
  if (TrafficLightController* light = other.gameObject().GetComponentInParent<TrafficLightController>()) {
    if (!light->IsGreen() && pathFollower && pathFollower->canMove && self.isMoving)
      RegisterWithLight(self, *light);
  } else if (!self.isReturningToOrigin) {
    RoadObstacleHit::Hit(other, transform());
  }
  if (self.isMoving && !self.isReturningToOrigin) self.OnAnyObstacleDetected(EmojiType::Sad);
}

void ColliderDetector::RegisterWithLight(CarController& self, TrafficLightController& light) {
  CarAreaController* area = self.carAreaController.get();
  if (!area) return;
  // A convoy the light already holds keeps its slot; a second entry would release it twice per tap.
  const bool held = light.targetCarAreaController == area || light.secondTargetCarAreaController == area;
  if (!held) {
    if (!light.targetCarAreaController) {
      light.targetCarAreaController = area;
    } else {
      light.secondTargetCarAreaController = area;
    }
  }
  // Also set for a convoy already held, so the link runs both ways and the arrow is brought up to
  // date on each registration.
  area->trafficLightController = &light;
  SetNewDirectionWhenStoppedByLight(self, light, *area);
}

void ColliderDetector::SetNewDirectionWhenStoppedByLight(CarController& self, TrafficLightController& light,
                                                         CarAreaController& area) {
  if (!light.IsConvoyNeedANewDirIndicator(area)) return;
  area.UpdateDirectionArrow(light.GetNewDirectionFromStopPoint(area));
  self.ArrowIndicatorAppearToggle(true);
}

void ColliderDetector::FailWithRemoteChecked() {
  // The remote switch gates only the loss; the crash has already been played out by the caller.
  if (!RemoteConfigData::I().carAccidentConfig.value.isFailEnabledOnCarAccident) return;
  EventManager::ReportLoseReason.Invoke(LoseReason::CarCrash);
  EventManager::SetLose.Invoke();
}
