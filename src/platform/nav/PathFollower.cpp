/*
 * Drives an object along a planned path on the x/z plane and tells listeners on the same object
 * about it. SetDestination and OnEnable call Plan, which asks the active graph holder for a path
 * or falls back to a straight line; each Update plans again if the graphs changed, then moves,
 * turns and checks for the end. Listeners may call back into the follower, so state is settled
 * before they are notified and checked again after a move.
 */
#include "platform/nav/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/nav/PathFollowerListener.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace gw {
namespace {
constexpr float kLevelTolerance = 1e-6f;
constexpr float kFacingSine = 2e-5f;  // about a thousandth of a degree

float DistanceXZ(Vector3 a, Vector3 b) {
  const float dx = b.x - a.x;
  const float dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void PathFollower::SetDestination(Vector3 destination) {
  destination_ = destination;
  hasDestination_ = true;
  // While inactive, only the destination is kept; OnEnable plans for it later.
  if (isActiveAndEnabled()) Plan();
}

void PathFollower::OnEnable() {
  if (hasDestination_) Plan();
}

void PathFollower::OnDisable() {
  DropPath();
}

void PathFollower::DropPath() {
  // The destination survives, so enabling the follower again plans a fresh path to it.
  ++pathSerial_;
  path_.clear();
  hasPath_ = false;
  reachedEnd_ = false;
}

void PathFollower::Plan() {
  ++pathSerial_;
  reachedEnd_ = false;
  // Point 0 is where the object stands, so the first target is point 1. Both kinds of path have at
  // least two points.
  waypoint_ = 1;
  const Vector3 from = transform().position();
  NavGraphHolder* holder = NavGraphHolder::Active();
  if (holder && holder->HasNodes(graphMask)) {
    hasPath_ = holder->FindPath(from, destination_, graphMask, path_);
  } else {
    path_.clear();
    path_.push_back(from);
    path_.push_back(destination_);
    hasPath_ = true;
  }
  // Read after the request, because the request may itself scan graphs and move the counter; an
  // earlier reading would cause a needless second plan. A failed plan is likewise not retried
  // until the counter moves or a new destination comes.
  plannedAtChange_ = NavGraphHolder::ChangeCount();
  if (hasPath_) return;
  std::ostringstream line;
  line << "PathFollower on '" << name() << "': no path to " << destination_;
  Debug::LogWarning(line.str());
}

void PathFollower::Update() {
  if (hasDestination_ && !reachedEnd_ && NavGraphHolder::ChangeCount() != plannedAtChange_) Plan();
  if (!canMove || !hasPath_) return;
  // Plan and DropPath both raise the serial, so it reveals a path swapped by a listener even when
  // hasPath_ is true again.
  const uint64_t serial = pathSerial_;
  if (Drive(Time::deltaTime())) {
    Notify("OnFollowerMoved", &PathFollowerListener::OnFollowerMoved);
    // A listener may have replaced or dropped the path.
    if (serial != pathSerial_ || !hasPath_) return;
  }
  if (reachedEnd_ || !AtEnd(transform().position())) return;
  // Set before notifying, so that a listener which sets a new destination has the flag cleared by
  // Plan and not overwritten afterwards.
  reachedEnd_ = true;
  Notify("OnPathEndReached", &PathFollowerListener::OnPathEndReached);
}

bool PathFollower::Drive(float deltaTime) {
  Transform& t = transform();
  const Vector3 start = t.position();
  Vector3 position = start;
  // The budget is the distance for this frame and carries over waypoints: speed 10 over 0.5 s
  // gives 5, and a waypoint 3 away leaves 2 for the next leg.
  float budget = std::max(speed, 0.f) * deltaTime;
  const size_t last = path_.size() - 1;
  for (;;) {
    while (waypoint_ < last && DistanceXZ(position, path_[waypoint_]) <= pickNextWaypointDist) ++waypoint_;
    if (budget <= 0.f) break;
    // The target takes the object's own height, so driving never changes y.
    const Vector3 target{path_[waypoint_].x, position.y, path_[waypoint_].z};
    const float distance = DistanceXZ(position, target);
    // The budget is above 0 here, so the distance is too and the division is sound.
    if (distance > budget) {
      position += (target - position) * (budget / distance);
      break;
    }
    position = target;
    budget -= distance;
    if (waypoint_ == last) break;
    ++waypoint_;
  }

  const Vector3 travel{position.x - start.x, 0.f, position.z - start.z};
  // Without movement there is no direction to turn to, and listeners are not told of a move.
  if (travel.x == 0.f && travel.z == 0.f) return false;
  Quaternion rotation = t.rotation();
  if (TurnTowards(travel, deltaTime, rotation)) {
    t.SetPositionAndRotation(position, rotation);
  } else {
    t.SetPosition(position);
  }
  return true;
}

bool PathFollower::TurnTowards(Vector3 travel, float deltaTime, Quaternion& rotation) const {
  if (rotationSpeed <= 0.f) return false;
  const float maxDegrees = rotationSpeed * deltaTime;
  const bool level = std::fabs(rotation.x) < kLevelTolerance && std::fabs(rotation.z) < kLevelTolerance;
  if (!level) {
    // A tilted object is turned and levelled together.
    rotation = Quaternion::RotateTowards(rotation, Quaternion::LookRotation(travel), maxDegrees);
    return true;
  }
  // Level objects turn about y alone, which is cheaper, and facing the way already costs no trigonometry.
  const float facingX = 2.f * rotation.y * rotation.w;
  // For a turn about y alone, these are the x and z of the forward direction. At 90 degrees y and
  // w are both about 0.707, which gives (1, 0).
  const float facingZ = rotation.w * rotation.w - rotation.y * rotation.y;
  const Vector3 way = travel.normalized();
  const float sine = facingZ * way.x - facingX * way.z;  // of the angle from facing to the way, clockwise
  const float cosine = facingX * way.x + facingZ * way.z;
  // The sine is also near 0 when facing exactly the opposite way, hence the test on the cosine.
  if (cosine > 0.f && std::fabs(sine) < kFacingSine) return false;
  // Facing +x with travel along +z gives sine -1 and cosine 0, an angle of -90 degrees; a limit of
  // 30 makes the step -30.
  const float step = std::clamp(std::atan2(sine, cosine) * Mathf::Rad2Deg, -maxDegrees, maxDegrees);
  const float half = step * 0.5f * Mathf::Deg2Rad;
  const float s = std::sin(half);
  const float c = std::cos(half);
  // This is the step's rotation multiplied by the current one, with x and z set to exactly 0.
  // Normalizing keeps rounding from building up over many frames.
  rotation =
      Quaternion(0.f, s * rotation.w + c * rotation.y, 0.f, c * rotation.w - s * rotation.y).normalized();
  return true;
}

bool PathFollower::AtEnd(Vector3 position) const {
  // Only the last waypoint counts, so a path that passes close to its end early on does not finish
  // there.
  return waypoint_ + 1 == path_.size() && DistanceXZ(position, path_.back()) <= endReachedDistance;
}

void PathFollower::RefreshListeners() {
  const auto& components = gameObject().components();
  // The component count serves as the sign of change, which spares the casts on most calls.
  if (components.size() == listenedComponentCount_) return;
  listeners_.clear();
  for (const auto& component : components) {
    if (auto* listener = dynamic_cast<PathFollowerListener*>(component.get())) {
      listeners_.emplace_back(Ref<Component>(component.get()), listener);
    }
  }
  listenedComponentCount_ = components.size();
}

template <typename Hook>
void PathFollower::Notify(const char* what, Hook hook) {
  RefreshListeners();
  // By index: a listener may add components, and the list is only rebuilt on the next call.
  for (size_t i = 0; i < listeners_.size(); ++i) {
    // The listener pointer is raw, so the Ref stored beside it must be checked before each use.
    Component* component = listeners_[i].first.get();
    if (!component) {
      // The follower is a component itself, so the real count is never 0 and the next call
      // rebuilds the list.
      listenedComponentCount_ = 0;  // one went away; look again next time
      continue;
    }
    PathFollowerListener* listener = listeners_[i].second;
    World::Guarded(*component, what, [&] { (listener->*hook)(); });
  }
}

}  // namespace gw
