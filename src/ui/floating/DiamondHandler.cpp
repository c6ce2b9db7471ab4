/*
 * Hands a diamond's rectangle to the shared jump-then-fly motion and raises IncreaseDiamond when
 * that motion completes. Without a rectangle nothing flies and nothing is paid; the object is just
 * removed after its `LifeTime`.
 */
#include "ui/floating/DiamondHandler.h"

#include "core/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

namespace {
constexpr int kDxMin = -200, kDxMax = 0;
}  // namespace

void DiamondHandler::Fields(gw::FieldList<DiamondHandler>& f) {
  f.field("movingObj", &DiamondHandler::movingObj);
}

void DiamondHandler::Action(const gw::Transform& originTransform, gw::RectTransform* targetTransform,
                            int diamondValue, const DiamondItem& item) {
  if (!movingObj) {
    gw::Destroy(gameObject(), item.LifeTime);
    return;
  }
  // The value is captured by copy because the callback runs long after this call returns.
  floating::LaunchJumpFlight(gameObject(), *movingObj, originTransform, targetTransform, item, kDxMin, kDxMax,
                             [diamondValue] { EventManager::IncreaseDiamond.Invoke(diamondValue); });
}
