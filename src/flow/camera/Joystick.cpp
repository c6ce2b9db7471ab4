/*
 * Runs a two-state loop on `pointerId_`: while it is free, Grab looks for a new touch on the
 * joystick, and once it is taken, Follow feeds that finger's position to SetInput each frame.
 * Release is the one way back to the free state and clears the input and the handle together.
 */
#include "flow/camera/Joystick.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

void Joystick::Fields(gw::FieldList<Joystick>& f) {
  f.field("handleRange", &Joystick::handleRange);
  f.field("deadZone", &Joystick::deadZone);
  f.field("snapX", &Joystick::snapX);
  f.field("snapY", &Joystick::snapY);
  f.field("handle", &Joystick::handle);
}

// Tests one axis alone, after SetInput has tested the whole length. With a dead zone of 0.2, the
// input (0.9, 0.1) passes there, yet its y snaps to 0 here while its x snaps to 1.
float Joystick::SnapFloat(float value) const {
  if (value == 0.f || (value < 0.f ? -value : value) <= deadZone) return 0.f;
  return value > 0.f ? 1.f : -1.f;
}

void Joystick::Update() {
  if (isHeld()) {
    Follow();
  } else {
    Grab();
  }
}

// No Update follows while disabled, so a held finger would otherwise leave its last input
// standing.
void Joystick::OnDisable() {
  Release();
}

void Joystick::Grab() {
  const gw::UiEventSystem* events = gw::UiEventSystem::Current();
  if (!events) return;
  for (const gw::Touch& touch : gw::Input::touches()) {
    if (touch.phase != gw::TouchPhase::Began || !IsOwnObjectOrBelow(events->PointerTarget(touch.fingerId)))
      continue;
    pointerId_ = touch.fingerId;
    SetInput(touch.position);
    return;
  }
}

void Joystick::Follow() {
  for (const gw::Touch& touch : gw::Input::touches()) {
    if (touch.fingerId != pointerId_) continue;
    if (touch.phase == gw::TouchPhase::Ended || touch.phase == gw::TouchPhase::Canceled) break;
    SetInput(touch.position);
    return;
  }
  // Reached when the finger lifts, is cancelled or is no longer listed at all.
  Release();
}

void Joystick::Release() {
  pointerId_ = kNoPointer;
  input_ = gw::Vector2::zero();
  if (handle) handle->SetAnchoredPosition(gw::Vector2::zero());
}

void Joystick::SetInput(gw::Vector2 screen) {
  const auto* area = GetComponent<gw::RectTransform>();
  const gw::Rect pixels = area ? area->screenRect() : gw::Rect{};
  const float radiusPixels = (pixels.width < pixels.height ? pixels.width : pixels.height) / 2.f;
  // An area without size has no radius to divide by.
  if (radiusPixels <= 0.f) {
    input_ = gw::Vector2::zero();
    return;
  }
  // The screen rectangle has its origin top-left; pointers have theirs bottom-left.
  const gw::Vector2 centre{pixels.center().x, static_cast<float>(gw::Screen::height()) - pixels.center().y};
  // For an area of 200 by 100 pixels the radius is 50, so a pointer 25 pixels right of the centre
  // gives (0.5, 0) and one 80 pixels away is cut to length 1.
  gw::Vector2 offset = gw::Vector2::ClampMagnitude((screen - centre) / radiusPixels, 1.f);
  if (offset.magnitude() <= deadZone) offset = gw::Vector2::zero();
  input_ = offset;
  if (handle) {
    // The handle is placed in the canvas's local units, so the radius is measured again there
    // instead of reusing the pixel radius.
    const gw::Rect local = area->rect();
    const float radius = (local.width < local.height ? local.width : local.height) / 2.f;
    handle->SetAnchoredPosition(input_ * radius * handleRange);
  }
}

bool Joystick::IsOwnObjectOrBelow(const gw::GameObject* target) const {
  return target && (target == &gameObject() || target->transform().IsChildOf(transform()));
}
