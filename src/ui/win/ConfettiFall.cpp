/*
 * Animates the confetti pieces by stepping their positions and angles every frame. Update advances
 * one shared clock and hands each child its index, from which Spread derives that piece's speed,
 * sway and spin. No per-piece state is kept, so reordering the children changes how they move.
 */
#include "ui/win/ConfettiFall.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace {
// A fixed spread in [0, 1) per piece, so neighbours never move alike.
float Spread(int index, float salt) {
  // Keeps the fractional part of a scaled sine: the same index and salt give the same value on
  // every call, and a different salt gives each property its own spread.
  const float x = std::sin(static_cast<float>(index) * 12.9898f + salt) * 43758.5453f;
  return x - std::floor(x);
}
}  // namespace

void ConfettiFall::Fields(gw::FieldList<ConfettiFall>& f) {
  f.field("startDelay", &ConfettiFall::startDelay);
  f.field("rampTime", &ConfettiFall::rampTime);
  f.field("fallSpeed", &ConfettiFall::fallSpeed);
  f.field("swayWidth", &ConfettiFall::swayWidth);
  f.field("spinSpeed", &ConfettiFall::spinSpeed);
  f.field("fallHeight", &ConfettiFall::fallHeight);
}

void ConfettiFall::OnEnable() {
  // Restarts the delay and the ramp each time the object is enabled.
  elapsed_ = 0.f;
}

void ConfettiFall::Update() {
  const float dt = gw::Time::unscaledDeltaTime();
  elapsed_ += dt;
  const float falling = elapsed_ - startDelay;
  if (falling <= 0.f) return;
  // With a rampTime of 0.6, 0.3 s of falling gives half speed; a zero rampTime skips the division
  // and starts at full speed.
  const float speedUp = rampTime > 0.f ? std::min(1.f, falling / rampTime) : 1.f;
  int index = 0;
  for (gw::Transform* piece : transform().children()) MovePiece(*piece, index++, dt, speedUp);
}

void ConfettiFall::MovePiece(gw::Transform& piece, int index, float dt, float speedUp) const {
  auto* rect = piece.GetComponent<gw::RectTransform>();
  if (!rect) return;
  const float speed = fallSpeed * (0.6f + 0.8f * Spread(index, 1.f)) * speedUp;
  const float swayRate = 1.5f + 2.f * Spread(index, 2.f);  // radians per second
  const float phase = elapsed_ * swayRate + 6.283f * Spread(index, 3.f);
  gw::Vector2 position = rect->anchoredPosition();
  // The sway is a velocity whose integral is bounded, so pieces never drift off sideways.
  position.x += std::cos(phase) * swayWidth * swayRate * dt * speedUp;
  position.y -= speed * dt;
  const float half = 0.5f * fallHeight;
  const float margin = 0.5f * std::max(rect->sizeDelta().x, rect->sizeDelta().y);
  // For a fallHeight of 1920 and a 40 by 20 piece, margin is 20: a piece at -981 has passed -980
  // and moves up by 1960 to 979, just out of view above the top.
  if (position.y < -half - margin) position.y += fallHeight + 2.f * margin;
  rect->SetAnchoredPosition(position);
  const float spin = spinSpeed * (0.5f + Spread(index, 4.f)) * (index % 2 == 0 ? 1.f : -1.f);
  gw::Vector3 euler = piece.localEulerAngles();
  euler.z += spin * dt * speedUp;
  piece.SetLocalEulerAngles(euler);
}
