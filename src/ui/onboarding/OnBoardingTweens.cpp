/*
 * Holds the level test and the scale tweens that the onboarding hints are built from.
 * ScaleInThenPulse chains Pulse onto the end of a scale-in, and since a pulse has no end of its
 * own, ShrinkAll has to kill it before shrinking.
 */
#include "ui/onboarding/OnBoardingTweens.h"

#include <string>

#include "flow/data/DataManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace onboarding {

bool IsLevelPassed(const gw::Ref<DataManager>& dataManager, int levelNo, const char* handler) {
  if (!dataManager) {
    gw::Debug::LogWarning(std::string(handler) + " has no DataManager: its hint plays");
    return false;
  }
  // With levelNo 6, an index of 5 gives 6 < 6, not passed; an index of 6 gives 6 < 7, passed.
  return levelNo < dataManager->levelData.FakeLevelIndex + 1;
}

gw::Tween Pulse(gw::Transform& transform, gw::Vector3 scale) {
  return gw::DOScale(transform, scale * kPulseFactor, kPulseSeconds).SetLoops(-1, gw::LoopType::Yoyo);
}

void ScaleInThenPulse(gw::Transform& transform, gw::Vector3 scale, float seconds, float delay,
                      std::function<void()> onPulseStart) {
  gw::DOScale(transform, scale, seconds)
      .SetDelay(delay)
      .OnComplete(
          [target = gw::Ref<gw::Transform>(transform), scale, onPulseStart = std::move(onPulseStart)] {
            if (!target) return;
            gw::Tween pulse = Pulse(*target, scale);
            // Hooked to the pulse's start because an endless loop never completes.
            if (onPulseStart) pulse.OnStart(onPulseStart);
          });
}

void ShrinkAll(const std::vector<gw::Ref<gw::Transform>>& transforms, bool destroyWhenShrunk) {
  for (const gw::Ref<gw::Transform>& ref : transforms) {
    gw::Transform* transform = ref.get();
    if (!transform) continue;
    gw::Tweens::Kill(transform);
    gw::Tween shrink = gw::DOScale(*transform, 0.f, kShrinkSeconds).SetEase(gw::Ease::InBack);
    if (!destroyWhenShrunk) continue;
    // Holds the object by Ref, as it may already be gone when the shrink ends.
    shrink.OnComplete([object = gw::Ref<gw::GameObject>(transform->gameObject())] {
      if (object) gw::Destroy(*object);
    });
  }
}

}  // namespace onboarding
