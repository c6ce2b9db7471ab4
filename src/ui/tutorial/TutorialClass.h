// The step targets of one authored tutorial, in step order: the children of one child of the level's
// "TutorialObjects" object. The tutorial panel points its hand at target i during step i.
#pragma once

#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw

struct TutorialClass {
  std::vector<gw::Ref<gw::Transform>> tutorialTargets;

  static void Fields(gw::FieldList<TutorialClass>& f);
};
