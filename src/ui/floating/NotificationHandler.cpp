/*
 * Places a message near its origin, fits it to the camera's view, sets its text and starts the
 * fade. The fit projects both ends of the message's width to pixels, shrinks the message if that
 * span is too wide, then shifts it along its own right axis. It is done once, so later movement of
 * the camera is not followed.
 */
#include "ui/floating/NotificationHandler.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/floating/FloatingMotion.h"
#include "ui/floating/UIElementItem.h"

void NotificationHandler::Fields(gw::FieldList<NotificationHandler>& f) {
  f.field("movingObj", &NotificationHandler::movingObj);
  f.field("notificationText", &NotificationHandler::notificationText);
}

void NotificationHandler::Action(const NotificationItem& item, const std::string& massage,
                                 const gw::Transform& originTransform) {
  gw::Destroy(gameObject(), item.LifeTime);
  transform().SetPosition(originTransform.position() + gw::Vector3(-0.2f, 1.f, 0.f));
  // Must follow the placing, because it projects the message's current position. It measures the
  // rectangle and not the text, so the label can be set afterwards.
  FitOnScreen();
  if (notificationText) notificationText->SetText(massage);
  if (!movingObj) return;
  if (auto* group = movingObj->gameObject().GetComponent<gw::CanvasGroup>()) {
    floating::FadeOut(*group, item.fadeTime, gw::Ease::InCubic).SetDelay(kFadeDelay);
  }
}

namespace {

struct ScreenSpan {
  float left = 0.f;
  float right = 0.f;
  bool visible = false;    // both ends in front of the camera
  bool rightwards = true;  // the message's right axis points right on screen (not so for a turned camera)
};

// Where the ends of the message's width land on the screen, in pixels.
ScreenSpan SpanOnScreen(const gw::Camera& camera, const gw::Transform& message, float width) {
  // Half the width in world units: a width of 200 at a lossy scale of 0.01 reaches 1 unit to each
  // side.
  const gw::Vector3 half = message.right() * (width * 0.5f * message.lossyScale().x);
  const gw::Vector3 a = camera.WorldToScreenPoint(message.position() - half);
  const gw::Vector3 b = camera.WorldToScreenPoint(message.position() + half);
  // Sorting the ends loses their order, so `rightwards` keeps it for the sign of the shift in
  // FitOnScreen.
  return {std::min(a.x, b.x), std::max(a.x, b.x), a.z > 0.f && b.z > 0.f, b.x >= a.x};
}

}  // namespace

void NotificationHandler::FitOnScreen() {
  const gw::Camera* camera = gw::Camera::main();
  const auto* rect = GetComponent<gw::RectTransform>();
  if (!camera || !rect) return;
  const float width = rect->sizeDelta().x;
  const auto screenWidth = static_cast<float>(camera->pixelWidth());
  ScreenSpan span = SpanOnScreen(*camera, transform(), width);
  // An end behind the camera has no usable pixel position, and an empty span would become a
  // divisor below; the message then stays as placed.
  if (!span.visible || span.right <= span.left) return;
  const float allowed = kMaxScreenShare * screenWidth;
  if (span.right - span.left > allowed) {
    // On a screen 1000 pixels wide 600 are allowed, so a span of 1200 halves the scale. The ends
    // move with it and are measured again for the shift.
    transform().SetLocalScale(transform().localScale() * (allowed / (span.right - span.left)));
    span = SpanOnScreen(*camera, transform(), width);
  }
  float shiftPx = 0.f;
  if (span.left < 0.f) shiftPx = -span.left;
  if (span.right > screenWidth) shiftPx = screenWidth - span.right;
  if (shiftPx == 0.f) return;
  // Two world units shown over 400 pixels make 0.005 units per pixel, so a shift of 30 pixels
  // moves the message 0.15 units.
  const float worldPerPixel = width * transform().lossyScale().x / (span.right - span.left);
  const float towardsScreenRight = span.rightwards ? 1.f : -1.f;
  transform().SetPosition(transform().position() +
                          transform().right() * (shiftPx * worldPerPixel * towardsScreenRight));
}
