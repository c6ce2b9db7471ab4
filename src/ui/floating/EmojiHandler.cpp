/*
 * Places an emoji one unit above a world point and runs two independent motions on it, a fade over
 * `LifeTime` and a drift of the picture over `AnimTime`. Removal is scheduled first, so the object
 * goes even when the group or the picture is absent.
 */
#include "ui/floating/EmojiHandler.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

void EmojiHandler::Fields(gw::FieldList<EmojiHandler>& f) {
  f.field("emojiImage", &EmojiHandler::emojiImage);
}

void EmojiHandler::Action(const gw::Vector3& originPosition, const EmojiItem& item,
                          const std::string& emojiSprite) {
  gw::Destroy(gameObject(), item.LifeTime);
  transform().SetPosition(originPosition + gw::Vector3(0.f, 1.f, 0.f));
  if (auto* group = floating::FirstChildCanvasGroup(transform())) {
    floating::FadeOut(*group, item.LifeTime, gw::Ease::InQuad);
  }
  if (!emojiImage) return;
  emojiImage->sprite = emojiSprite;
  gw::Transform& picture = emojiImage->transform();
  // The drift ends at an absolute local position, so starting from zero makes the picture travel
  // exactly kDrift.
  picture.SetLocalPosition(gw::Vector3::zero());
  gw::DOLocalMove(picture, gw::Vector3(0.f, 0.f, kDrift), item.AnimTime).SetEase(gw::Ease::Linear);
}
