/*
 * Reparents the coin from its origin to the target, flies it to the target's pivot and pays out
 * when the tween completes. The gold is raised by that completion alone, while removal of the
 * handler's object is also scheduled up front.
 */
#include "ui/floating/CoinHandler.h"

#include "core/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

void CoinHandler::Fields(gw::FieldList<CoinHandler>& f) {
  f.field("movingObj", &CoinHandler::movingObj);
}

void CoinHandler::Action(gw::Transform& originTransform, gw::Transform& targetTransform, int coinValue,
                         const CoinItem& item) {
  gw::Destroy(gameObject(), item.AnimTime + kRemoveAfterFlight);
  if (!movingObj) return;
  gw::Transform& coin = movingObj->transform();
  // Without keeping the world position, the coin lands on the origin; the second SetParent keeps
  // it, so the flight starts from there.
  coin.SetParent(&originTransform, false);
  coin.SetLocalPosition(gw::Vector3::zero());
  coin.SetParent(&targetTransform, true);
  // Keeping the world placement can change the local scale, so it is set back to one.
  coin.SetLocalScale(gw::Vector3::one());
  // The callback holds weak handles only: the handler's object may be gone by the arrival.
  gw::Tweens::Sequence()
      .Append(floating::MoveAnchored(*movingObj, gw::Vector2(0.f, 0.f), item.AnimTime))
      .SetEase(gw::Ease::Linear)
      .SetTarget(movingObj.get(), movingObj->LifeToken())
      .OnComplete([coinValue, coinObject = gw::Ref<gw::GameObject>(&coin.gameObject()),
                   handlerObject = gw::Ref<gw::GameObject>(&gameObject())] {
        EventManager::IncreaseGold.Invoke(coinValue);
        // The coin now sits under the target, so destroying the handler's object would not remove
        // it.
        if (coinObject) gw::Destroy(*coinObject);
        if (handlerObject) gw::Destroy(*handlerObject);
      });
}
