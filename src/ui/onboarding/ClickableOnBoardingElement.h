// One step of a sequential click hint: where the hand goes (`clickHandPosRefTr`) and which objects the
// step switches on and off (a tap blocker around the target, a message).
#pragma once

#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
class Transform;
}  // namespace gw

struct ClickableOnBoardingElement {
  gw::Ref<gw::Transform> clickHandPosRefTr;
  std::vector<gw::Ref<gw::GameObject>> objectsToEnable;
  std::vector<gw::Ref<gw::GameObject>> objectsToDisable;

  static void Fields(gw::FieldList<ClickableOnBoardingElement>& f);
};
