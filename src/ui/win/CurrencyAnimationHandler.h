// The coin shower of the win screen: clones of a template coin icon burst out of a start point, growing
// to the template's scale as they scatter around it, then each pauses at random (up to 0.2 s) and flies
// to the gold counter icon, where it disappears 0.15 s after arriving. Presentation only: the gold is paid
// before the shower starts. Burst points and pauses come from gw::Random, so a seeded run repeats.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace gw {
class Transform;
}  // namespace gw

class CurrencyAnimationHandler : public gw::Behaviour {
 public:
  static constexpr float kMaxFlightPause = 0.2f;       // seconds, drawn per coin
  static constexpr float kRemoveAfterArrival = 0.15f;  // seconds

  int levelEndClaimedIconCount = 0;
  gw::Ref<gw::Transform> refCurrencyIconOnScene;
  gw::Ref<gw::Transform> targetCurrencyIconOnScene;
  gw::Ref<gw::Transform> animStartPoint;
  float explodeAnimForceAmount = 1.f;
  float explodeAnimDuration = 1.f;
  float moveToTargetAnimDuration = 2.f;
  gw::Ease explosionEase = gw::Ease::Unset;
  gw::Ease moveToTargetEase = gw::Ease::Unset;
  gw::Vector3 goldPosOffset;

  static void Fields(gw::FieldList<CurrencyAnimationHandler>& f);
  static void Methods(gw::MethodList<CurrencyAnimationHandler>& m) {
    m.method("ClaimCurrencyGroupAnimation", &CurrencyAnimationHandler::ClaimCurrencyGroupAnimation);
  }

  // One shower of `levelEndClaimedIconCount` coins, now. Warns and does nothing while the template, the
  // target or the start point is missing.
  void ClaimCurrencyGroupAnimation();
  // Calls ClaimCurrencyGroupAnimation by name after `delayTime` seconds.
  void ClaimCurrencyGroupAnimationDelayed(float delayTime);

 private:
  bool HasReferences() const;
  void LaunchCoin(const gw::Vector3& scatterRadius);
};
