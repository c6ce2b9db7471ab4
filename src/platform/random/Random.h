// The engine's one seedable random source. Gameplay, effects and tweens draw from it so that a run with a
// fixed seed (headless runs, tests) repeats exactly.
#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace gw {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  // Float in [0, 1).
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
};

}  // namespace gw
