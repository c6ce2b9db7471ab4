// Tweens that wander around the start value and come back to it: a list of offsets from the start, visited
// in equal time slices with a smooth turn at each one, the last offset being zero. Punches and shakes are
// built on it (see WaypointShapes.h). The start value is read when the tween starts; relative and from
// settings do not apply.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

class WaypointPlugin final : public TweenPlugin {
 public:
  WaypointPlugin(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, std::vector<Vector3> offsets);

  void Start(bool relative) override;
  void StartFrom(bool relative) override;
  void Apply(float t, int loop) override;

 private:
  Vector3 OffsetAt(float t) const;

  TweenSetter<Vector3> setter_;
  Vector3 start_;
  std::vector<Vector3> offsets_;
  TweenGetter<Vector3> getter_;
};

}  // namespace gw
