/*
 * Places the number above the given point and runs three effects side by side: the canvas group
 * fades over LifeTime, while the label shrinks briefly and rises over AnimTime. Removal is
 * scheduled first, so the object goes even when the label or the group is missing.
 */
#include "ui/floating/DamageIndicatorHandler.h"

#include <string>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TextLabel.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

namespace {

constexpr float kOffsetXMin = -0.3f, kOffsetXMax = 0.f;
constexpr float kOffsetYMin = -0.2f, kOffsetYMax = 0.3f;

// Up to 0.3 to either side of the centre, the side by a coin toss; a little below or above it.
gw::Vector3 RandomTextOffset() {
  const float r = gw::Random::Range(kOffsetXMin, kOffsetXMax);
  // r is never positive, so -r is the right-hand side: an r of -0.2 gives 0.2 or -0.2.
  const float x = gw::Random::value() < 0.5f ? -r : r;
  const float y = gw::Random::Range(kOffsetYMin, kOffsetYMax);
  return {x, y, 0.f};
}

}  // namespace

void DamageIndicatorHandler::Fields(gw::FieldList<DamageIndicatorHandler>& f) {
  f.field("movingObj", &DamageIndicatorHandler::movingObj);
  f.field("notificationText", &DamageIndicatorHandler::notificationText);
}

void DamageIndicatorHandler::Action(const gw::Vector3& originPosition, const DamageIndicatorItem& item,
                                    bool isCrit, int damageValue) {
  gw::Destroy(gameObject(), item.LifeTime);
  transform().SetPosition(originPosition + gw::Vector3(0.f, 2.f, 0.f));
  if (auto* group = floating::FirstChildCanvasGroup(transform())) {
    floating::FadeOut(*group, item.LifeTime, gw::Ease::InQuad);
  }
  if (!notificationText) return;
  gw::TextLabel& text = *notificationText;
  text.SetText(std::to_string(damageValue));
  text.color = isCrit ? kCriticalColor : gw::Color::white();
  // With a root scale of 1, a critical hit has size 1.5, so its text starts at 3 and settles at
  // 1.5; a normal hit goes from 2 to 1.
  const float size = transform().localScale().x * (isCrit ? kCriticalScale : 1.f);
  gw::Transform& textTransform = text.transform();
  const gw::Vector3 offset = RandomTextOffset();
  textTransform.SetLocalPosition(offset);
  textTransform.SetLocalScale(gw::Vector3::one() * (kPopScale * size));
  // With an AnimTime of 1 s the shrink is over after 0.25 s, while the rise goes on for the whole
  // second.
  gw::DOScale(textTransform, size, item.AnimTime * kPopTimeShare).SetEase(gw::Ease::Linear);
  // The rise ends above the same random offset the label was placed at, so it goes straight up.
  gw::DOLocalMove(textTransform, offset + gw::Vector3(0.f, kRise, 0.f), item.AnimTime)
      .SetEase(gw::Ease::Linear);
}
