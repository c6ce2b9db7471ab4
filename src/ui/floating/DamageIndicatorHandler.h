// A damage number that pops up above a point of the world, shrinks to its size, rises and fades. Lives on
// the damage-number template: a root whose first child is a world-space canvas with a canvas group, and
// `notificationText` the label inside it. A critical hit shows orange-red and half as large again.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class TextLabel;
class Transform;
}  // namespace gw

struct DamageIndicatorItem;

class DamageIndicatorHandler : public gw::Behaviour {
 public:
  static constexpr gw::Color kCriticalColor{1.f, 68.f / 255.f, 0.f, 1.f};  // (255, 68, 0, 255)
  static constexpr float kCriticalScale = 1.5f;
  static constexpr float kPopScale = 2.f;        // the text starts at twice its size
  static constexpr float kPopTimeShare = 0.25f;  // of AnimTime, to settle to its size
  static constexpr float kRise = 1.f;            // local units over AnimTime

  gw::Ref<gw::Transform> movingObj;  // not read
  gw::Ref<gw::TextLabel> notificationText;

  static void Fields(gw::FieldList<DamageIndicatorHandler>& f);

  // Shows `damageValue` at originPosition + (0, 2, 0), at a random offset; the object goes after LifeTime.
  void Action(const gw::Vector3& originPosition, const DamageIndicatorItem& item, bool isCrit,
              int damageValue);
};
