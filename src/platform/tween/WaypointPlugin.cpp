/*
 * Start reads the value once, and Apply then writes that stored value plus an interpolated offset,
 * so updates do not build on one another. Start or StartFrom must therefore run before Apply.
 */
#include "platform/tween/WaypointPlugin.h"

#include <algorithm>
#include <utility>

#include "platform/math/Mathf.h"

namespace gw {

WaypointPlugin::WaypointPlugin(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                               std::vector<Vector3> offsets)
    : setter_(std::move(setter)), offsets_(std::move(offsets)), getter_(std::move(getter)) {}

void WaypointPlugin::Start(bool) {
  start_ = getter_();
}

void WaypointPlugin::StartFrom(bool relative) {
  Start(relative);
  setter_(start_);
}

void WaypointPlugin::Apply(float t, int) {
  setter_(start_ + OffsetAt(t));
}

Vector3 WaypointPlugin::OffsetAt(float t) const {
  if (offsets_.empty()) return Vector3::zero();
  const int count = static_cast<int>(offsets_.size());
  const float x = Mathf::Clamp01(t) * static_cast<float>(count);
  // At t = 1, x equals count, so the index is capped at the last slice and s becomes 1. With 4
  // offsets, t = 0.625 gives x = 2.5, index 2 and s = 0.5.
  const int index = std::min(static_cast<int>(x), count - 1);
  const float s = x - static_cast<float>(index);
  const Vector3 from = index == 0 ? Vector3::zero() : offsets_[static_cast<size_t>(index - 1)];
  const Vector3 to = offsets_[static_cast<size_t>(index)];
  // Smoothstep: the value comes to rest at each waypoint instead of bouncing off it.
  return from + (to - from) * (s * s * (3.f - 2.f * s));
}

}  // namespace gw
