// Keeps the win confetti moving for as long as the panel is open. The pieces (the children of this
// object, each with a RectTransform anchored at the centre of a full-screen parent) first slide in on
// their own transitions; from `startDelay` after enabling, each falls at its own speed with a sideways
// sway and a spin, and comes back in above the top once it has left the bottom. Speeds follow from each
// piece's place among the children, so a run is repeatable. Runs on unscaled time, as the panel does.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class ConfettiFall : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<ConfettiFall>& f);

  float startDelay = 2.f;     // seconds after enabling: the slide-ins have ended by then
  float rampTime = 0.6f;      // seconds over which the fall speeds up from rest
  float fallSpeed = 240.f;    // reference pixels per second, varied per piece from 60% to 140%
  float swayWidth = 40.f;     // reference pixels either side
  float spinSpeed = 150.f;    // degrees per second, varied per piece, alternating in direction
  float fallHeight = 1920.f;  // the reference height the pieces fall through

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void MovePiece(gw::Transform& piece, int index, float dt, float speedUp) const;

  float elapsed_ = 0.f;
};
