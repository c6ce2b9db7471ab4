/*
 * Showers coins from a start point towards a currency icon. Each coin is a clone of the reference
 * icon that grows while it bursts outwards, then flies to the target after a random pause and is
 * destroyed. The stages are chained through tween completion callbacks, so no list of live coins
 * is kept here.
 */
#include "ui/win/CurrencyAnimationHandler.h"

#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"

void CurrencyAnimationHandler::Fields(gw::FieldList<CurrencyAnimationHandler>& f) {
  f.field("levelEndClaimedIconCount", &CurrencyAnimationHandler::levelEndClaimedIconCount);
  f.field("refCurrencyIconOnScene", &CurrencyAnimationHandler::refCurrencyIconOnScene);
  f.field("targetCurrencyIconOnScene", &CurrencyAnimationHandler::targetCurrencyIconOnScene);
  f.field("animStartPoint", &CurrencyAnimationHandler::animStartPoint);
  f.field("explodeAnimForceAmount", &CurrencyAnimationHandler::explodeAnimForceAmount);
  f.field("explodeAnimDuration", &CurrencyAnimationHandler::explodeAnimDuration);
  f.field("moveToTargetAnimDuration", &CurrencyAnimationHandler::moveToTargetAnimDuration);
  f.field("explosionEase", &CurrencyAnimationHandler::explosionEase);
  f.field("moveToTargetEase", &CurrencyAnimationHandler::moveToTargetEase);
  f.field("goldPosOffset", &CurrencyAnimationHandler::goldPosOffset);
}

void CurrencyAnimationHandler::ClaimCurrencyGroupAnimationDelayed(float delayTime) {
  Invoke("ClaimCurrencyGroupAnimation", delayTime);
}

void CurrencyAnimationHandler::ClaimCurrencyGroupAnimation() {
  // The count is tested first, so a count of zero launches nothing and gives no warning about
  // unset references.
  if (levelEndClaimedIconCount <= 0 || !HasReferences()) return;
  for (int i = 0; i < levelEndClaimedIconCount; ++i) LaunchCoin(gw::Random::insideUnitSphere());
}

bool CurrencyAnimationHandler::HasReferences() const {
  if (refCurrencyIconOnScene && targetCurrencyIconOnScene && animStartPoint) return true;
  gw::Debug::LogWarning("The coin shower of '" + name() +
                        "' needs refCurrencyIconOnScene, targetCurrencyIconOnScene and animStartPoint");
  return false;
}

void CurrencyAnimationHandler::LaunchCoin(const gw::Vector3& scatterRadius) {
  const gw::Transform& icon = *refCurrencyIconOnScene;
  // Cloned under the icon's own parent, so the icon's local scale can serve as the coin's final
  // scale.
  gw::GameObject& coin = gw::Instantiate(icon.gameObject(), icon.parent());
  // The clone is activated explicitly, so the reference icon itself may be kept inactive.
  coin.SetActive(true);
  gw::Transform& coinTr = coin.transform();
  coinTr.SetLocalScale(gw::Vector3::zero());
  // The local position is copied as plain numbers, so it matches the start point on screen only if
  // both share the same parent space.
  coinTr.SetLocalPosition(animStartPoint->localPosition());
  const gw::Vector3 p = coinTr.localPosition();
  // With p.x at 100, a random x of 0.5, a force of 200 and an offset of 10, the coin bursts to
  // 190. The random z is dropped to keep the coins in one plane.
  const gw::Vector3 scatter(p.x + scatterRadius.x * explodeAnimForceAmount - goldPosOffset.x,
                            p.y + scatterRadius.y * explodeAnimForceAmount - goldPosOffset.y, 0.f);

  gw::DOScale(coinTr, icon.localScale(), explodeAnimDuration);
  // The callbacks capture values and weak handles only: the handler may go before its coins do. The
  // coin's tweens target its transform, so they end quietly if the coin is destroyed early.
  gw::DOLocalMove(coinTr, scatter, explodeAnimDuration)
      .SetEase(explosionEase)
      .OnComplete([crrInstance = gw::Ref<gw::GameObject>(coin), target = targetCurrencyIconOnScene,
                   duration = moveToTargetAnimDuration, ease = moveToTargetEase] {
        if (!crrInstance) return;
        gw::Transform& crrInstanceTr = crrInstance->transform();
        const float pause = gw::Random::Range(0.f, kMaxFlightPause);
        // If the target is gone, the coin stays where it is for the flight time and is still
        // removed at the end. World positions are used because the target may sit under another
        // parent.
        const gw::Vector3 destination = target ? target->position() : crrInstanceTr.position();
        gw::DOMove(crrInstanceTr, destination, duration)
            .SetEase(ease)
            .SetDelay(pause)
            .OnComplete([crrInstance] {
              if (crrInstance) gw::Destroy(*crrInstance, kRemoveAfterArrival);
            });
      });
}
