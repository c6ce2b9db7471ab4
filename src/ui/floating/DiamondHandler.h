// A diamond that jumps out of where it was earned and flies to the diamond counter, paying its value on
// arrival. Lives on the diamond template, cloned under the main canvas; `movingObj` is its rectangle.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class RectTransform;
class Transform;
}  // namespace gw

struct DiamondItem;

class DiamondHandler : public gw::Behaviour {
 public:
  gw::Ref<gw::RectTransform> movingObj;

  static void Fields(gw::FieldList<DiamondHandler>& f);

  // Places the diamond over the origin, jumps it left (floating::JumpThenFly, dx from -200 to -1) and
  // flies it onto the target; raises IncreaseDiamond(diamondValue) on arrival. The object goes after
  // `LifeTime`, or right after the arrival when the flight takes longer, so a payout is never cut off.
  void Action(const gw::Transform& originTransform, gw::RectTransform* targetTransform, int diamondValue,
              const DiamondItem& item);
};
