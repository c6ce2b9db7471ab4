// The walk of a pedestrian built from primitive limbs: legs and arms swing about their hips and
// shoulders in opposite pairs. Disabling it (as the rag doll does) freezes the limbs where they are.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw

class PedestrianWalkAnimator : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<PedestrianWalkAnimator>& f);

  // Limb pivots; even entries swing forward while odd ones swing back.
  std::vector<gw::Ref<gw::Transform>> swingingLimbs;
  float swingAngle = 25.f;     // degrees either way
  float stepsPerSecond = 2.f;  // full swings per second
  float phase = 0.f;           // run time, radians

 protected:
  void Update() override;
};
