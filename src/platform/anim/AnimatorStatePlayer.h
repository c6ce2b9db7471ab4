// Plays the tracks of one animator state on the objects under the animator's object, on the animator's
// own clock: each tween is made by the tween service (eases, loops, start values read when its delay
// ends) but held paused and moved to the state's time every frame, so a state can follow scaled or
// unscaled time. Leaving a state stops its tweens where they stand. A track whose target is missing (no
// child at its path, no graphic or image for a colour or sprite) warns once and is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimatorTypes.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace gw {

class AnimatorParameters;
class Transform;

class AnimatorStatePlayer {
 public:
  AnimatorStatePlayer() = default;
  AnimatorStatePlayer(const AnimatorStatePlayer&) = delete;
  AnimatorStatePlayer& operator=(const AnimatorStatePlayer&) = delete;
  ~AnimatorStatePlayer() { Stop(); }

  // Stops the current state and starts `state`'s tracks at time 0. `warnings` reports missing targets.
  void Play(const AnimatorState& state, Transform& root, AnimatorParameters& warnings);
  // Moves the state's time on by `deltaTime` seconds and brings every track to it.
  void Advance(float deltaTime);
  void Stop();

  // Seconds since the state was entered.
  float time() const { return time_; }

 private:
  struct RunningTrack {
    AnimatorTrack track;
    Ref<Transform> target;
    Tween tween;
    bool spriteSet = false;
  };

  void Start(const AnimatorTrack& track, Transform& target, AnimatorParameters& warnings);
  void Apply(RunningTrack& running) const;

  std::vector<RunningTrack> tracks_;
  float time_ = 0.f;
};

}  // namespace gw
