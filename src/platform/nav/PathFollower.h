// The per-vehicle agent: give it a destination and it plans a path there from where its object stands (on
// the active graph holder's graphs of `graphMask`) and drives the object along it in Update, at `speed`
// units per second, turning it about the y axis towards the direction of travel at `rotationSpeed`
// degrees per second. It follows the path in x and z and keeps the object's own height (roads are flat;
// the graph's height does not lift the car). It aims at the next waypoint once within
// `pickNextWaypointDist` of the current one, and has reached the end within `endReachedDistance` of the
// last point; it then drives onto that point and stands. With no graph holder, or no walkable node in
// the graphs of the mask, it drives the straight line to the destination, so a level without a graph
// still plays. A rescan of the graphs (or another holder becoming active) makes it plan again from where
// it stands, unless it has already reached the end; a destination that no connection reaches leaves it
// standing until then.
//
// Disabling it drops the path; enabling it again plans afresh from the object's current position. While
// `canMove` is false it neither moves nor reports the end (it still plans). PathFollowerListener
// components on the object hear each end of path and each frame of motion.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/nav/NavPath.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {

class PathFollowerListener;

class PathFollower : public Behaviour {
 public:
  static void Fields(FieldList<PathFollower>& f) {
    f.field("canMove", &PathFollower::canMove).field("speed", &PathFollower::speed);
    f.field("rotationSpeed", &PathFollower::rotationSpeed);
    f.field("endReachedDistance", &PathFollower::endReachedDistance);
    f.field("pickNextWaypointDist", &PathFollower::pickNextWaypointDist);
    f.field("graphMask", &PathFollower::graphMask);
  }

  bool canMove = true;
  float speed = 5.f;
  float rotationSpeed = 360.f;  // 0: never turns
  float endReachedDistance = 0.2f;
  float pickNextWaypointDist = 1.f;
  uint32_t graphMask = kAllGraphs;

  // Plans a path from the current position and follows it, replacing the previous one. While disabled
  // the destination is kept and planned for when the follower is enabled.
  void SetDestination(Vector3 destination);
  // The last destination given; infinity on every axis before the first.
  Vector3 destination() const { return destination_; }

  bool hasPath() const { return hasPath_; }
  bool reachedEndOfPath() const { return reachedEnd_; }
  std::vector<Vector3> path() const { return path_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Plan();
  void DropPath();
  // Moves and turns the object along the path for `deltaTime`; true when its pose changed.
  bool Drive(float deltaTime);
  // Turns `rotation` towards the direction of `travel`; false when it already faces that way.
  bool TurnTowards(Vector3 travel, float deltaTime, Quaternion& rotation) const;
  bool AtEnd(Vector3 position) const;
  template <typename Hook>
  void Notify(const char* what, Hook hook);
  void RefreshListeners();

  static constexpr float kNone = std::numeric_limits<float>::infinity();
  Vector3 destination_{kNone, kNone, kNone};
  bool hasDestination_ = false;
  std::vector<Vector3> path_;
  size_t waypoint_ = 0;
  bool hasPath_ = false;
  bool reachedEnd_ = false;
  uint64_t pathSerial_ = 0;       // one per planned or dropped path
  uint64_t plannedAtChange_ = 0;  // NavGraphHolder::ChangeCount() when the path was planned
  std::vector<std::pair<Ref<Component>, PathFollowerListener*>> listeners_;
  size_t listenedComponentCount_ = 0;
};

}  // namespace gw
