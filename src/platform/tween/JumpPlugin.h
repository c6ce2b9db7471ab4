// Jumps of a 2D value (UI anchored positions): the value moves along the straight line to the end while its
// y hops numJumps parabolic arcs of height jumpPower on top, landing between arcs and at the end.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

class JumpPlugin final : public TweenPlugin {
 public:
  JumpPlugin(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue, float jumpPower,
             int numJumps);

  void Start(bool relative) override;
  void StartFrom(bool relative) override;
  void Apply(float t, int loop) override;
  float Distance() const override { return (end_ - start_).magnitude(); }

 private:
  float HopHeight(float t) const;

  TweenSetter<Vector2> setter_;
  Vector2 start_;
  Vector2 end_;
  float jumpPower_;
  int numJumps_;
  TweenGetter<Vector2> getter_;
  Vector2 value_;
};

}  // namespace gw
