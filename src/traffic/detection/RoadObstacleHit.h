// What happens when a car touches a road obstacle: pedestrians, patrols and anything else tagged
// "RoadObstacle" that is not part of a traffic light. The front detector meets them straight ahead; the
// car's body collider meets everything its sides and corners sweep over, so a pedestrian stepping into
// the side of a passing car is hit just as one standing in front of it. Either way the hit is logged,
// the obstacle's collider goes off (so one obstacle loses the level once), the obstacle is told through
// `ICarHitTarget`, the car stops, and the lose reason (a pedestrian or a patrol hit) and the lose
// notification are raised.
#pragma once

namespace gw {
class Collider;
class Transform;
}  // namespace gw

class CarController;

class RoadObstacleHit {
 public:
  static constexpr const char* kRoadObstacleTag = "RoadObstacle";
  static constexpr const char* kHitWarning = "CrashedToHit: ";

  // True for an enabled collider tagged "RoadObstacle" outside any traffic light.
  static bool IsHitTarget(const gw::Collider& other);
  // The car body's contact rule: a driving car (not one sliding back after an accident) that touches a
  // hit target hits it. Standing cars do not: a patrol stepping into a parked car is not the car's doing.
  static void OnCarBodyTouch(CarController& car, gw::Collider& other);
  // Logs, switches the obstacle off, tells it (`hitter`'s forward is the car's heading) and loses the
  // level; a collider already switched off by an earlier hit in the same step is left alone.
  static void Hit(gw::Collider& obstacle, gw::Transform& hitter);
};
