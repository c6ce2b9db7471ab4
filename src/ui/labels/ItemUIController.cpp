/*
 * Turns a current and a total value into a fill share and tweens the image there from the fill it
 * shows now.
 */
#include "ui/labels/ItemUIController.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

void ItemUIController::Fields(gw::FieldList<ItemUIController>& f) {
  f.field("fillImage", &ItemUIController::fillImage);
}

void ItemUIController::HpBarHandler(float totalHp, float setHp, float time) {
  if (!fillImage) return;
  gw::Image* image = fillImage.get();
  // 30 of 120 gives 0.25 and 150 of 120 is held at 1; testing the total first avoids dividing by
  // zero.
  const float share = totalHp > 0.f ? std::clamp(setHp / totalHp, 0.f, 1.f) : 0.f;
  gw::Tweens::Kill(image);
  gw::Tweens::To([image] { return image->fillAmount; }, [image](float amount) { image->fillAmount = amount; },
                 share, time)
      .SetEase(gw::Ease::Linear)
      .SetTarget(image, image->LifeToken());
}
