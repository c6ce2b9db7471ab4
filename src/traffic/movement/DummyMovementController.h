// The look-ahead twin of a car: an invisible child of the car with its own path follower and trigger,
// sent along the car's targets ahead of it, recording every vehicle of another convoy it drives into.
// It never ramps its speed and never stops; its target index and its list of met vehicles only grow.
#pragma once

#include <vector>

#include "platform/nav/PathFollowerListener.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class PathFollower;
class Transform;
}  // namespace gw

class DummyMovementController : public gw::Behaviour, public gw::PathFollowerListener {
 public:
  static constexpr const char* kNoFollowerWarning = "There is no aiPath assigned !";

  static void Fields(gw::FieldList<DummyMovementController>& f);

  gw::Ref<gw::PathFollower> aiPath;
  int targetIndex = 0;
  std::vector<gw::Ref<gw::Transform>> targets;
  // Vehicles of other convoys met so far, each once.
  std::vector<gw::Ref<gw::Transform>> hitList;

  void Move(const std::vector<gw::Ref<gw::Transform>>& _targets);
  // The follower finished a path: hands out the next target while any remain.
  void DestinationReached();

  void OnPathEndReached() override { DestinationReached(); }
  void OnTriggerEnter(gw::Collider& other) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MoveNextTarget();
  bool ShouldRecord(const gw::Transform& other) const;
};
