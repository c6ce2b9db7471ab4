/*
 * Raises the progress canvas, then sends an experience point's rectangle on the shared
 * jump-then-fly motion, which grants the points when it completes. Without a rectangle the canvas
 * is still raised, but no points are granted.
 */
#include "ui/floating/ExperienceHandler.h"

#include "core/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

namespace {
// The range spans both signs, so a point may jump left or right.
constexpr int kDxMin = -200, kDxMax = 200;
}  // namespace

void ExperienceHandler::Fields(gw::FieldList<ExperienceHandler>& f) {
  f.field("movingObj", &ExperienceHandler::movingObj);
}

void ExperienceHandler::Action(const gw::Transform& originTransform, gw::RectTransform* targetTransform,
                               const ExperienceItem& item) {
  EventManager::ShowProgressCanvas.Invoke();
  if (!movingObj) {
    gw::Destroy(gameObject(), item.LifeTime);
    return;
  }
  floating::LaunchJumpFlight(gameObject(), *movingObj, originTransform, targetTransform, item, kDxMin, kDxMax,
                             [] { EventManager::IncreaseXp.Invoke(kXpPerItem); });
}
