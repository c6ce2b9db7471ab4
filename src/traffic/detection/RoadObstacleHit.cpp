/*
 * Two routes lead to one hit: the car body's contact, filtered here by the car's state and the
 * target, and the front detector, which calls Hit directly. The obstacle's own enabled flag
 * records that it was hit, so the class keeps no state.
 */
#include "traffic/detection/RoadObstacleHit.h"

#include <string>

#include "core/events/EventManager.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "traffic/car/CarController.h"
#include "traffic/common/Interfaces.h"
#include "traffic/light/TrafficLightController.h"

bool RoadObstacleHit::IsHitTarget(const gw::Collider& other) {
  if (!other.enabled() || !other.transform().CompareTag(kRoadObstacleTag)) return false;
  return other.gameObject().GetComponentInParent<TrafficLightController>() == nullptr;
}

void RoadObstacleHit::OnCarBodyTouch(CarController& car, gw::Collider& other) {
  if (!car.isMoving || car.isReturningToOrigin || car.isReached) return;
  if (!IsHitTarget(other)) return;
  Hit(other, car.transform());
  car.OnAnyObstacleDetected(EmojiType::Sad);
}

void RoadObstacleHit::Hit(gw::Collider& obstacle, gw::Transform& hitter) {
  if (!obstacle.enabled()) return;
  gw::Debug::LogWarning(std::string(kHitWarning) + obstacle.gameObject().name());
  // Switched off before the obstacle and the event listeners are told, so a further contact raised
  // meanwhile stops at the check above.
  obstacle.SetEnabled(false);
  ICarHitTarget* target = obstacle.gameObject().GetComponentInParent<ICarHitTarget>();
  if (target) target->OnHitCar(hitter);
  // Pedestrians take the hit themselves; the patrol is a bare obstacle.
  EventManager::ReportLoseReason.Invoke(target ? LoseReason::PedestrianHit : LoseReason::PatrolHit);
  EventManager::SetLose.Invoke();
}
