// An experience point that jumps out of where it was earned and flies to the experience counter, adding
// 10 points on arrival. Lives on the experience template, cloned under the main canvas; `movingObj` is
// its rectangle.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class RectTransform;
class Transform;
}  // namespace gw

struct ExperienceItem;

class ExperienceHandler : public gw::Behaviour {
 public:
  static constexpr int kXpPerItem = 10;

  gw::Ref<gw::RectTransform> movingObj;

  static void Fields(gw::FieldList<ExperienceHandler>& f);

  // Raises ShowProgressCanvas, places the point over the origin, jumps it (floating::JumpThenFly, dx from
  // -200 to 199) and flies it onto the target; raises IncreaseXp(kXpPerItem) on arrival. The object goes
  // after `LifeTime`, or right after the arrival when the flight takes longer.
  void Action(const gw::Transform& originTransform, gw::RectTransform* targetTransform,
              const ExperienceItem& item);
};
