// A fill bar driven by a current and a total value, such as a health bar: its image's fill amount tweens
// to current / total.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Image;
}  // namespace gw

class ItemUIController : public gw::Behaviour {
 public:
  gw::Ref<gw::Image> fillImage;

  static void Fields(gw::FieldList<ItemUIController>& f);

  // Tweens the fill amount to setHp / totalHp over `time` seconds, linear, replacing a fill still running.
  // The share is kept within 0..1; a total of 0 or less gives an empty bar.
  void HpBarHandler(float totalHp, float setHp, float time);
};
