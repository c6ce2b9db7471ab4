// The answer of a part that refuses a tap (a padlocked light's padlock, a light's head): a short shake
// about the vertical axis that starts from the part's rest pose and settles back on it. Each call restarts
// from rest, so quick repeated taps never leave the part turned.
#pragma once

#include "platform/math/Vector3.h"

namespace gw {
class Transform;
}  // namespace gw

struct ShakeFromRestStyle {
  float duration = 0.25f;
  float strength = 50.f;  // degrees of yaw
  int vibrato = 20;
  float settleDuration = 0.15f;
};

void ShakeFromRest(gw::Transform& part, gw::Vector3 restEuler, const ShakeFromRestStyle& style);
