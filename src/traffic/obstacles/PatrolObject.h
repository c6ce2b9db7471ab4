// Moves an object back and forth between two authored points at a constant speed: endlessly from the
// first frame, or one trip to the end point each time something (a car entering a trigger zone) starts
// it. Patrols carry the walking pedestrians and the other moving road obstacles.
#pragma once

#include "flow/camera/FramedContent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "platform/ui/SceneEvent.h"

namespace gw {
class GameObject;
class Transform;
}  // namespace gw

class PatrolObject : public gw::Behaviour, public FramedContent {
 public:
  static void Fields(gw::FieldList<PatrolObject>& f);
  static void Methods(gw::MethodList<PatrolObject>& m);

  // The patrolled object's drawn corners at both ends of its walk.
  void AddFramedPoints(std::vector<gw::Vector3>& points) const override;

  // The next leg; does nothing while movement is disabled.
  void StartMovement();
  void MoveToBeginPos();
  // Stops the patrol where it is.
  void KillPatrolAnims();

  bool isMovementEnabled = true;
  bool isPatrolLoopEnabled = true;
  gw::Ref<gw::GameObject> patrolTrigger;
  float patrolSpeed = 6.f;
  gw::Ref<gw::Transform> patrolObj;
  gw::Ref<gw::Transform> patrolBeginTr;
  gw::Ref<gw::Transform> patrolEndTr;
  gw::SceneEvent onMoveStarted;
  gw::SceneEvent onMoveLoopStepCompleted;
  gw::SceneEvent onMoveStopped;
  bool patrolToggle = false;
  bool isMoveStarted = false;

 protected:
  void Start() override;

 private:
  void NotifyMoveStarted();
  void MoveTo(const gw::Transform& target, void (PatrolObject::*onArrived)());
  void OnLegCompleted();
  void OnBackAtBegin();
  void OnTripEnded() { onMoveStopped.Invoke(); }
  static void HideMeshes(gw::Transform* point);
};
