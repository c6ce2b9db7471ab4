// A coin that flies from where it was earned into the gold counter and pays its value there. Lives on
// the coin template, cloned under the main canvas; `movingObj` is the coin's rectangle.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class RectTransform;
class Transform;
}  // namespace gw

struct CoinItem;

class CoinHandler : public gw::Behaviour {
 public:
  static constexpr float kRemoveAfterFlight = 0.1f;  // seconds after AnimTime

  gw::Ref<gw::RectTransform> movingObj;

  static void Fields(gw::FieldList<CoinHandler>& f);

  // Starts the coin on the origin, moves it under the target keeping its place and flies it onto the
  // target's pivot over `AnimTime` (linear); on arrival it raises IncreaseGold(coinValue) and goes. The
  // handler's own object goes AnimTime + kRemoveAfterFlight after the call in any case.
  void Action(gw::Transform& originTransform, gw::Transform& targetTransform, int coinValue,
              const CoinItem& item);
};
