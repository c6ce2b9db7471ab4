// What the three onboarding handlers share: whether a hint's level is already passed (from the saved level
// counter), the pulse that draws the eye to a hint, and shrinking a hint's pieces away when it is done.
#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

class DataManager;
namespace gw {
class Transform;
}  // namespace gw

namespace onboarding {

inline constexpr float kPulseFactor = 1.1f;
inline constexpr float kPulseSeconds = 0.5f;
inline constexpr float kShrinkSeconds = 0.5f;

// Played once the player has passed the hint's level: levelNo < FakeLevelIndex + 1. Without a data manager
// the hint counts as not played (a warning names the handler), so a new player is never left untaught.
bool IsLevelPassed(const gw::Ref<DataManager>& dataManager, int levelNo, const char* handler);

// Scales between `scale` and 1.1 times it in 0.5 s, back and forth, forever.
gw::Tween Pulse(gw::Transform& transform, gw::Vector3 scale);

// After `delay`, scales the transform to `scale` in `seconds`, then pulses it; `onPulseStart` runs when the
// pulse starts (unless the transform is gone by then).
void ScaleInThenPulse(gw::Transform& transform, gw::Vector3 scale, float seconds, float delay,
                      std::function<void()> onPulseStart = {});

// Kills the tweens of every transform still there and shrinks it to nothing in 0.5 s (ease in-back);
// destroys its object once shrunk when asked to.
void ShrinkAll(const std::vector<gw::Ref<gw::Transform>>& transforms, bool destroyWhenShrunk);

}  // namespace onboarding
