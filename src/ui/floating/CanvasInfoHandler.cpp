/*
 * Fills in the banner's icon and text, slides it into place and schedules its own removal. Each of
 * the three references is optional, and a missing one skips only its own part.
 */
#include "ui/floating/CanvasInfoHandler.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/floating/UIElementItem.h"

void CanvasInfoHandler::Fields(gw::FieldList<CanvasInfoHandler>& f) {
  f.field("movingObj", &CanvasInfoHandler::movingObj);
  f.field("notificationText", &CanvasInfoHandler::notificationText);
  f.field("oreIconImg", &CanvasInfoHandler::oreIconImg);
}

void CanvasInfoHandler::Action(const NewUnlockedItem& item, const std::string& icon,
                               const std::string& massage) {
  if (oreIconImg) oreIconImg->sprite = icon;
  if (notificationText) notificationText->SetText(massage);
  if (!movingObj) {
    // Without a slide there is no completion to wait for, so the lifetime counts from now.
    gw::Destroy(gameObject(), item.LifeTime);
    return;
  }
  gw::Transform& banner = *movingObj;
  gw::Vector3 start = banner.localPosition();
  start.x = static_cast<float>(gw::Screen::width());
  banner.SetLocalPosition(start);
  gw::DOLocalMove(banner, gw::Vector3(0.f, start.y, start.z), item.AnimTime)
      .SetEase(gw::Ease::OutCubic)
      .OnComplete([self = gw::Ref<gw::GameObject>(&gameObject()), lifeTime = item.LifeTime] {
        // The lifetime starts on arrival: an AnimTime of 0.5 and a LifeTime of 2 keep the object
        // for 2.5 s in all.
        if (self) gw::Destroy(*self, lifeTime);
      });
}
