// A fingerprint of everything a frame leaves behind, for determinism checks: every object of every loaded
// scene in scene order (name, activity, world position, rotation and scale) and every declared field of its
// components (counters, flags, timers, colours; references are left out, since they hold no value of their
// own). Reals are rounded to kRealStep before hashing, so builds whose floating point differs only in the
// last bits (-O0 against -O2) still agree while a real divergence of the simulation shows.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

class World;

class StateHash {
 public:
  static constexpr double kRealStep = 1e-4;

  // FNV-1a over the rounded state of `world`.
  static uint64_t Of(World& world);
  // As 16 hexadecimal digits.
  static std::string Text(uint64_t hash);
};

}  // namespace gw
