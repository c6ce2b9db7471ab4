/*
 * Feeds a path follower one destination per Move call and keeps its place in targetIndex. That
 * index also selects the branch: at 0 a Move is a fresh start with a speed ramp, above 0 it only
 * passes on the next target. Stop sets it back to 0, which is what makes the following Move ramp
 * up again.
 */
#include "traffic/movement/VehicleMovementController.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/nav/PathFollower.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void VehicleMovementController::Awake() {
  aiPath = GetComponent<gw::PathFollower>();
}

void VehicleMovementController::Move(const std::vector<gw::Ref<gw::Transform>>& _targets) {
  if (_targets.empty()) {
    const gw::Transform* area = transform().parent();
    gw::Debug::LogWarning(std::string(kNoTargetWarning) + (area ? area->gameObject().name() : std::string()));
  }
  if (!aiPath) return;
  aiPath->SetEnabled(true);
  // The list is replaced on each call but targetIndex is kept, so a later call continues at the
  // same position in the new list.
  targets = _targets;
  if (targets.empty()) return;
  // With three targets, the first Move sends targets[0] and leaves the index at 1; the second
  // comes through here, sends targets[1] and leaves 2.
  if (targetIndex > 0) {
    MoveNextTarget();
    return;
  }
  targetIndex = 0;
  MoveNextTarget();
  aiPath->canMove = true;
  RampUpSpeed();
}

void VehicleMovementController::MoveNextTarget() {
  if (!aiPath) return;
  aiPath->SetEnabled(true);
  // A destroyed target is passed over rather than driven to the scene origin.
  while (targetIndex < static_cast<int>(targets.size()) && !targets[static_cast<size_t>(targetIndex)]) {
    gw::Debug::LogWarning("A path target of '" + name() + "' is gone; skipping it");
    ++targetIndex;
  }
  // Once the list is used up the follower keeps its last destination.
  if (targetIndex >= static_cast<int>(targets.size())) return;
  aiPath->SetDestination(targets[static_cast<size_t>(targetIndex)]->position());
  ++targetIndex;
}

void VehicleMovementController::Stop() {
  targetIndex = 0;
  if (!aiPath) return;
  aiPath->canMove = false;
  aiPath->SetEnabled(false);
  if (!targets.empty() && targets.front()) aiPath->SetDestination(targets.front()->position());
}

void VehicleMovementController::RampUpSpeed() {
  // A ramp cut short by a stop would otherwise leave its partial speed behind as the cruising speed.
  if (ramp_.IsActive()) {
    ramp_.Kill();
  } else {
    // Stop does not end the ramp, so when none is active the speed has already climbed back to
    // full and can be recorded. A car stopped at 2 of 6 in mid-ramp takes the other branch and
    // keeps 6.
    cruiseSpeed_ = aiPath->speed;
  }
  aiPath->speed = 0.f;
  gw::Ref<gw::PathFollower> follower = aiPath;
  ramp_ = gw::Tweens::To([] { return 0.f; },
                         [follower](float value) {
                           if (follower) follower->speed = value;
                         },
                         cruiseSpeed_, kSpeedRampSeconds)
              .SetEase(gw::Ease::Linear)
              .SetTarget(aiPath.get(), aiPath->LifeToken());
}

void VehicleMovementController::Fields(gw::FieldList<VehicleMovementController>& f) {
  f.field("aiPath", &VehicleMovementController::aiPath);
  f.field("targetIndex", &VehicleMovementController::targetIndex);
  f.field("targets", &VehicleMovementController::targets);
}
