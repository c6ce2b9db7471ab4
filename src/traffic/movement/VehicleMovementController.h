// Drives a car along its convoy's path targets: hands the car's path follower one target at a time as its
// destination, starts it with a short speed ramp, and halts and rewinds it when the car stops. It plans no
// routes itself; the follower does, and tells the car (not this controller) when a path has ended.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace gw {
class PathFollower;
class Transform;
}  // namespace gw

class VehicleMovementController : public gw::Behaviour {
 public:
  static constexpr float kSpeedRampSeconds = 0.5f;
  static constexpr const char* kNoTargetWarning = "There is no target point for area => ";

  static void Fields(gw::FieldList<VehicleMovementController>& f);

  gw::Ref<gw::PathFollower> aiPath;
  // Next target to hand out: 0 not started, k the current destination is target k-1, n all handed out.
  int targetIndex = 0;
  std::vector<gw::Ref<gw::Transform>> targets;

  // First call: heads for the first target with the speed ramping up from 0. Later calls (targetIndex > 0)
  // only hand out the next target and leave canMove and the speed alone.
  void Move(const std::vector<gw::Ref<gw::Transform>>& _targets);
  // Halts the follower and rewinds to the first target, so the next Move starts over with a fresh ramp.
  void Stop();

 protected:
  void Awake() override;

 private:
  void MoveNextTarget();
  void RampUpSpeed();

  gw::Tween ramp_;
  float cruiseSpeed_ = 0.f;  // the follower's authored speed, which every ramp climbs back to
};
