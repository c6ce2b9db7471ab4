// The front detector of a car: a trigger volume at the car's front, the only place where a car notices
// the world ahead of it. Something tagged "Vehicle" or "RoadObstacle" that overlaps the volume and also
// lies straight ahead (hit by a 10-unit ray along the detector's forward) is acted on at most once every
// 0.5 s: a car of another colour or kind is an accident; one of the same colour and kind from another
// convoy is a merge; a red light's stop barrier makes the convoy register with that light and stop; any
// other road obstacle is hit and loses the level (RoadObstacleHit, which the car's body collider also
// applies to whatever touches the car's sides). Keys on the road are collected on first contact.
#pragma once

#include <vector>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "traffic/detection/RoadObstacleHit.h"

namespace gw {
class PathFollower;
}  // namespace gw

class CarController;
class CarAreaController;
class TrafficLightController;

class ColliderDetector : public gw::Behaviour {
 public:
  static constexpr float kReactionLockSeconds = 0.5f;
  static constexpr float kLookAheadDistance = 10.f;
  static constexpr float kBackOffDelay = 0.15f;
  static constexpr float kBackOffSeconds = 0.2f;
  static constexpr float kBackOffScaleDivisor = 4.75f;
  static constexpr const char* kVehicleTag = "Vehicle";
  static constexpr const char* kRoadObstacleTag = RoadObstacleHit::kRoadObstacleTag;

  static void Fields(gw::FieldList<ColliderDetector>& f);
  static void Methods(gw::MethodList<ColliderDetector>& m) {
    m.method("ResetIsOnce", &ColliderDetector::ResetIsOnce);
  }

  bool isOnce = false;
  gw::Ref<CarController> carController;
  gw::Ref<gw::PathFollower> pathFollower;

  void OnTriggerEnter(gw::Collider& other) override;
  void OnTriggerStay(gw::Collider& other) override;
  void ResetIsOnce() { isOnce = false; }

 protected:
  void Awake() override;

 private:
  bool IsStraightAhead(const gw::Transform& other);
  void OnVehicleAhead(CarController& self, gw::Transform& other);
  void MergeInto(CarController& self, CarController& other);
  void OnRoadObstacleAhead(CarController& self, gw::Collider& other);
  void RegisterWithLight(CarController& self, TrafficLightController& light);
  void SetNewDirectionWhenStoppedByLight(CarController& self, TrafficLightController& light,
                                         CarAreaController& area);
  static void FailWithRemoteChecked();

  std::vector<gw::RaycastHit> hits_;  // reused by every look ahead
};
