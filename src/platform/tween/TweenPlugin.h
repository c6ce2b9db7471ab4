// The value side of a tween: reads the animated value when the tween starts, then writes the value for each
// eased progress the tween manager computes. One implementation per kind of value (plain values, rotations,
// punches and shakes, jumps); the manager only sees this interface.
#pragma once

namespace gw {

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;

  // Reads the current value as the start; a relative tween's end value is an offset from it.
  virtual void Start(bool relative) = 0;
  // Reads the current value as the end and jumps to the given value (an offset from it when relative).
  virtual void StartFrom(bool relative) = 0;
  // Writes the value at eased progress t of the loop; loop counts the loops an incremental tween has
  // already added (0 otherwise).
  virtual void Apply(float t, int loop) = 0;
  // Distance from start to end for speed-based tweens; negative when the value has no such distance.
  virtual float Distance() const { return -1.f; }
};

}  // namespace gw
