/*
 * Moves patrolObj between two points with one tween per leg, where each arrival callback decides
 * what follows. In loop mode Start launches the first leg and OnLegCompleted launches each next
 * one, with patrolToggle picking the end. Without the loop, StartMovement makes a trip to the end
 * point, MoveToBeginPos brings the object back, and both finish by raising onMoveStopped.
 */
#include "traffic/obstacles/PatrolObject.h"

#include "flow/camera/LevelFraming.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void PatrolObject::Fields(gw::FieldList<PatrolObject>& f) {
  f.field("isMovementEnabled", &PatrolObject::isMovementEnabled);
  f.field("isPatrolLoopEnabled", &PatrolObject::isPatrolLoopEnabled);
  f.field("patrolTrigger", &PatrolObject::patrolTrigger);
  f.field("patrolSpeed", &PatrolObject::patrolSpeed);
  f.field("patrolObj", &PatrolObject::patrolObj);
  f.field("patrolBeginTr", &PatrolObject::patrolBeginTr);
  f.field("patrolEndTr", &PatrolObject::patrolEndTr);
  f.field("onMoveStarted", &PatrolObject::onMoveStarted);
  f.field("onMoveLoopStepCompleted", &PatrolObject::onMoveLoopStepCompleted);
  f.field("onMoveStopped", &PatrolObject::onMoveStopped);
  f.field("patrolToggle", &PatrolObject::patrolToggle);
  f.field("isMoveStarted", &PatrolObject::isMoveStarted);
}

void PatrolObject::Methods(gw::MethodList<PatrolObject>& m) {
  m.method("StartMovement", &PatrolObject::StartMovement);
  m.method("MoveToBeginPos", &PatrolObject::MoveToBeginPos);
  m.method("KillPatrolAnims", &PatrolObject::KillPatrolAnims);
}

void PatrolObject::Start() {
  // A single-trip patrol takes the object's placed position as its begin point, so MoveToBeginPos
  // returns it to where it stood.
  if (!isPatrolLoopEnabled && patrolBeginTr && patrolObj)
    patrolBeginTr->SetLocalPosition(patrolObj->localPosition());
  // The trigger zone is only useful when something has to start the trip, so a looping or disabled
  // patrol switches it off.
  if (patrolTrigger) patrolTrigger->SetActive(!isPatrolLoopEnabled && isMovementEnabled);
  HideMeshes(patrolBeginTr.get());
  HideMeshes(patrolEndTr.get());
  if (isPatrolLoopEnabled) StartMovement();
}

void PatrolObject::HideMeshes(gw::Transform* point) {
  if (!point) return;
  for (gw::Renderer* renderer : point->gameObject().GetComponents<gw::Renderer>())
    renderer->SetEnabled(false);
}

void PatrolObject::StartMovement() {
  if (!isMovementEnabled) return;
  if (patrolTrigger) patrolTrigger->SetActive(false);
  const bool headForEnd = patrolToggle;
  patrolToggle = !patrolToggle;
  // In a loop, a toggle that starts false sends the first leg to the begin point and the second to
  // the end point. A single trip ignores the toggle and heads for the end.
  const gw::Ref<gw::Transform>& target = !isPatrolLoopEnabled || headForEnd ? patrolEndTr : patrolBeginTr;
  NotifyMoveStarted();
  // With no target there is no tween and so no arrival callback, which also ends a loop.
  if (!target) return;
  MoveTo(*target, isPatrolLoopEnabled ? &PatrolObject::OnLegCompleted : &PatrolObject::OnTripEnded);
}

void PatrolObject::MoveToBeginPos() {
  NotifyMoveStarted();
  if (!patrolBeginTr) return;
  // The loop resumes through StartMovement directly, so this leg does not raise
  // onMoveLoopStepCompleted.
  MoveTo(*patrolBeginTr, isPatrolLoopEnabled ? &PatrolObject::StartMovement : &PatrolObject::OnTripEnded);
}

void PatrolObject::KillPatrolAnims() {
  if (patrolObj) gw::Tweens::Kill(patrolObj.get());
}

void PatrolObject::NotifyMoveStarted() {
  // Nothing here resets the flag, so onMoveStarted is raised for the first move only, not for each
  // leg.
  if (isMoveStarted) return;
  isMoveStarted = true;
  onMoveStarted.Invoke();
}

void PatrolObject::MoveTo(const gw::Transform& target, void (PatrolObject::*onArrived)()) {
  if (!patrolObj) return;
  // The target's local position is used as the object's own, so both must share the same parent
  // space. Being speed based, 12 units at a patrolSpeed of 6 take 2 s.
  gw::DOLocalMove(*patrolObj, target.localPosition(), patrolSpeed)
      .SetSpeedBased()
      .SetEase(gw::Ease::Linear)
      .OnComplete([self = gw::Ref<PatrolObject>(this), onArrived] {
        if (self) (self.get()->*onArrived)();
      });
}

void PatrolObject::OnLegCompleted() {
  // The next leg starts before the event is raised, so a listener that calls KillPatrolAnims stops
  // that new leg.
  StartMovement();
  onMoveLoopStepCompleted.Invoke();
}

// Walkers turn round at each end, so the corners count mirrored about the walker too.
void PatrolObject::AddFramedPoints(std::vector<gw::Vector3>& points) const {
  if (!patrolObj) return;
  const gw::Vector3 now = patrolObj->position();
  for (const gw::Vector3& corner : LevelFraming::DrawnCorners(patrolObj->gameObject())) {
    const gw::Vector3 offset = corner - now;
    for (const gw::Ref<gw::Transform>* end : {&patrolBeginTr, &patrolEndTr}) {
      if (!*end) continue;
      points.push_back((*end)->position() + offset);
      // Half a turn about the vertical negates x and z: an offset of (1, 2, 0.5) becomes (-1, 2,
      // -0.5).
      points.push_back((*end)->position() + gw::Vector3(-offset.x, offset.y, -offset.z));
    }
  }
}
