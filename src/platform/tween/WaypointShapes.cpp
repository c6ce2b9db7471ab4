/*
 * Builds the offset lists up front, before any tween runs. Both builders start from a zero-filled
 * list and write every entry but the last, which is how the closing zero comes about.
 */
#include "platform/tween/WaypointShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"

namespace gw {
namespace {

int WaypointCount(float duration, int vibrato) {
  // The product is truncated: vibrato 10 over 0.35 seconds gives 3. The minimum of 2 also keeps
  // Decay from dividing by zero.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// 1 at the first waypoint down to 0 at the last (which is always the start value).
float Decay(int index, int count) {
  return 1.f - static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
  const int count = WaypointCount(duration, vibrato);
  std::vector<Vector3> offsets(static_cast<size_t>(count), Vector3::zero());
  for (int i = 0; i + 1 < count; ++i) {
    // With count 4 and elasticity 0.5, the factors on punch come out as 1, -1/3, 1/3 and 0.
    const float swing = i % 2 == 0 ? 1.f : -elasticity;
    offsets[static_cast<size_t>(i)] = punch * (swing * Decay(i, count));
  }
  return offsets;
}

std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  const int count = WaypointCount(duration, vibrato);
  std::vector<Vector3> offsets(static_cast<size_t>(count), Vector3::zero());
  Vector3 direction = Random::onUnitSphere();
  for (int i = 0; i + 1 < count; ++i) {
    if (i > 0) {
      const Quaternion turn =
          Quaternion::AngleAxis(Random::Range(-randomness, randomness), Random::onUnitSphere());
      // Reversed before it is turned, so a small randomness still throws successive offsets to
      // roughly opposite sides.
      direction = turn * -direction;
    }
    const float fade = fadeOut ? Decay(i, count) : 1.f;
    offsets[static_cast<size_t>(i)] = Vector3::Scale(strength, direction) * fade;
  }
  return offsets;
}

}  // namespace gw
