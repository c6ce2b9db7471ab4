#include "ui/floating/NotificationHandler.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

void NotificationHandler::Fields(gw::FieldList<NotificationHandler>& f) {
  f.field("movingObj", &NotificationHandler::movingObj);
  f.field("notificationText", &NotificationHandler::notificationText);
}

void NotificationHandler::Action(const NotificationItem& item, const std::string& massage,
                                 const gw::Transform& originTransform) {
  gw::Destroy(gameObject(), item.LifeTime);
  transform().SetPosition(originTransform.position() + gw::Vector3(-0.2f, 1.f, 0.f));
  if (notificationText) notificationText->SetText(massage);
  if (!movingObj) return;
  if (auto* group = movingObj->gameObject().GetComponent<gw::CanvasGroup>()) {
    floating::FadeOut(*group, item.fadeTime, gw::Ease::InCubic).SetDelay(kFadeDelay);
  }
}
