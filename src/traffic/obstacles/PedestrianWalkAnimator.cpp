/*
 * Advances one shared phase every frame and sets all limbs from its sine, so they stay in step.
 */
#include "traffic/obstacles/PedestrianWalkAnimator.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

void PedestrianWalkAnimator::Fields(gw::FieldList<PedestrianWalkAnimator>& f) {
  f.field("swingingLimbs", &PedestrianWalkAnimator::swingingLimbs);
  f.field("swingAngle", &PedestrianWalkAnimator::swingAngle);
  f.field("stepsPerSecond", &PedestrianWalkAnimator::stepsPerSecond);
  f.field("phase", &PedestrianWalkAnimator::phase);
}

void PedestrianWalkAnimator::Update() {
  constexpr float kTurn = 2.f * std::numbers::pi_v<float>;
  // Wrapping at a full turn keeps the phase small, so float precision does not fade over a long
  // run.
  phase = std::fmod(phase + kTurn * stepsPerSecond * gw::Time::deltaTime(), kTurn);
  const float swing = swingAngle * std::sin(phase);
  for (size_t i = 0; i < swingingLimbs.size(); ++i) {
    // At a quarter turn with swingAngle 25, limb 0 stands at 25 degrees and limb 1 at -25.
    if (swingingLimbs[i]) swingingLimbs[i]->SetLocalEulerAngles({i % 2 == 0 ? swing : -swing, 0.f, 0.f});
  }
}
