// What a path follower tells the other components of its object. A behaviour beside a PathFollower that
// derives from this hears when each planned path has been driven to its end and every frame the follower
// moved the object. Listeners are called in component order, enabled or not.
#pragma once

namespace gw {

class PathFollowerListener {
 public:
  virtual ~PathFollowerListener() = default;

  // Once per planned path, when the follower arrives at its end.
  virtual void OnPathEndReached() {}
  // Every frame in which the follower moved or turned the object, after doing so.
  virtual void OnFollowerMoved() {}

 protected:
  PathFollowerListener() = default;
  PathFollowerListener(const PathFollowerListener&) = default;
  PathFollowerListener& operator=(const PathFollowerListener&) = default;
};

}  // namespace gw
