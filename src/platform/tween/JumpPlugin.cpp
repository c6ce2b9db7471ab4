/*
 * Computes a 2D value on a straight line with parabolic hops added to y. Start or StartFrom must
 * run first, since they fix both endpoints; Apply then depends only on those and its arguments, so
 * moments can be rendered in any order.
 */
#include "platform/tween/JumpPlugin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gw {

JumpPlugin::JumpPlugin(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue,
                       float jumpPower, int numJumps)
    : setter_(std::move(setter)),
      jumpPower_(jumpPower),
      numJumps_(std::max(1, numJumps)),
      getter_(std::move(getter)),
      value_(endValue) {}

void JumpPlugin::Start(bool relative) {
  start_ = getter_();
  end_ = relative ? start_ + value_ : value_;
}

void JumpPlugin::StartFrom(bool relative) {
  end_ = getter_();
  start_ = relative ? end_ + value_ : value_;
  setter_(start_);
}

void JumpPlugin::Apply(float t, int loop) {
  const Vector2 offset = (end_ - start_) * static_cast<float>(loop);
  const Vector2 from = start_ + offset;
  const Vector2 to = end_ + offset;
  // At t == 1 the endpoint is used as it is, so rounding in the interpolation cannot leave the
  // value slightly off target.
  Vector2 value = t == 1.f ? to : from + (to - from) * t;
  value.y += HopHeight(t);
  setter_(value);
}

float JumpPlugin::HopHeight(float t) const {
  if (t <= 0.f || t >= 1.f) return 0.f;
  const float hops = t * static_cast<float>(numJumps_);
  const float phase = hops - std::floor(hops);
  // The factor 4 makes each arc peak at jumpPower_: with 3 hops, t = 0.5 gives hops 1.5 and phase
  // 0.5, and 4 * 0.5 * 0.5 = 1.
  return jumpPower_ * 4.f * phase * (1.f - phase);
}

}  // namespace gw
