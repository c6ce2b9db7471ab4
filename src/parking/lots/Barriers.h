// The barrier pair of a lot or a hydraulic platform, and the button that presses it. Barriers stand at their
// authored (raised) local positions; lowering slides barrier1 by (0.2, -0.5, -0.25) and barrier2 by
// (-0.2, -0.5, -0.25) in 0.5 s, and raising slides them back. The lot's `obstacle` stands (and blocks the
// path-finding graph) while the barriers are up. Each move is tweened from wherever the barrier is to the
// pose it heads for, so a raise that interrupts a lowering never drifts. The button sinks 0.2 below its
// authored height while pressed.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
class Transform;
}  // namespace gw
class IHydraulics;
class ItemBase;

// The raised poses, remembered the first time the barriers move.
struct BarrierRest {
  bool known = false;
  gw::Vector3 barrier1;
  gw::Vector3 barrier2;
};

// The fields a barrier lot shares with the others, by reference.
struct BarrierParts {
  ItemBase& lot;
  bool& isLowered;
  const gw::Ref<gw::GameObject>& currentObject;
  const gw::Ref<gw::Transform>& barrier1;
  const gw::Ref<gw::Transform>& barrier2;
  const gw::Ref<gw::GameObject>& obstacle;
  BarrierRest& rest;
};

namespace Barriers {

inline constexpr gw::Vector3 kLowered1{0.2f, -0.5f, -0.25f};
inline constexpr gw::Vector3 kLowered2{-0.2f, -0.5f, -0.25f};
inline constexpr float kDuration = 0.5f;
inline constexpr float kButtonTravel = 0.2f;

void Raise(BarrierParts parts);
void Lower(BarrierParts parts);

// The button's reaction to what stands on it: pressed (down, `buttonParent` hidden when down, `target`
// lowered) or released (`buttonParent` shown, up, `target` raised).
void PressButton(bool pressed, const gw::Ref<gw::Transform>& button,
                 const gw::Ref<gw::GameObject>& buttonParent, IHydraulics& target, float& restHeight,
                 bool& restKnown);

}  // namespace Barriers
