#include "traffic/movement/DummyMovementController.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "traffic/detection/ColliderDetector.h"

void DummyMovementController::Awake() {
  aiPath = GetComponent<gw::PathFollower>();
}

void DummyMovementController::Start() {
  if (aiPath) aiPath->canMove = true;
}

void DummyMovementController::Move(const std::vector<gw::Ref<gw::Transform>>& _targets) {
  if (!aiPath) {
    gw::Debug::LogWarning(kNoFollowerWarning);
    return;
  }
  aiPath->SetEnabled(true);
  targets = _targets;
  if (targetIndex > 0) {
    MoveNextTarget();
    return;
  }
  if (targets.empty() || !targets.front()) return;
  aiPath->SetDestination(targets.front()->position());
  targetIndex = 1;
}

void DummyMovementController::DestinationReached() {
  if (targetIndex != static_cast<int>(targets.size())) MoveNextTarget();
}

void DummyMovementController::MoveNextTarget() {
  if (!aiPath || targetIndex >= static_cast<int>(targets.size())) return;
  const gw::Ref<gw::Transform>& target = targets[static_cast<size_t>(targetIndex)];
  ++targetIndex;
  if (target) aiPath->SetDestination(target->position());
}

void DummyMovementController::OnTriggerEnter(gw::Collider& other) {
  gw::Transform& seen = other.transform();
  if (ShouldRecord(seen)) hitList.emplace_back(seen);
}

bool DummyMovementController::ShouldRecord(const gw::Transform& other) const {
  if (!other.CompareTag(ColliderDetector::kVehicleTag)) return false;
  if (std::any_of(hitList.begin(), hitList.end(), [&](const auto& hit) { return hit.get() == &other; })) {
    return false;
  }
  const gw::Transform* car = transform().parent();
  if (car && other.IsChildOf(*car)) return false;
  const gw::Transform* area = car ? car->parent() : nullptr;
  const gw::Transform* otherParent = other.parent();
  return !(area && otherParent && otherParent->IsChildOf(*area));
}

void DummyMovementController::Fields(gw::FieldList<DummyMovementController>& f) {
  f.field("aiPath", &DummyMovementController::aiPath);
  f.field("targetIndex", &DummyMovementController::targetIndex);
  f.field("targets", &DummyMovementController::targets);
  f.field("hitList", &DummyMovementController::hitList);
}
