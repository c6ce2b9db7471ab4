// A text message that pops up above an object in the world and fades out. Lives on the message template,
// a world-space canvas: `movingObj` carries the canvas group that fades, `notificationText` the label.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class TextLabel;
class Transform;
}  // namespace gw

struct NotificationItem;

class NotificationHandler : public gw::Behaviour {
 public:
  static constexpr float kFadeDelay = 1.f;  // seconds the message stays fully visible

  gw::Ref<gw::Transform> movingObj;
  gw::Ref<gw::TextLabel> notificationText;

  static void Fields(gw::FieldList<NotificationHandler>& f);

  // The most of the screen's width a message covers: about as wide as it shows over the roads.
  static constexpr float kMaxScreenShare = 0.6f;

  // Shows `massage` at the origin's world position + (-0.2, 1, 0), kept on the main camera's screen; the
  // canvas group of `movingObj` fades to 0 over `fadeTime` (in-cubic) after kFadeDelay, and the object goes
  // after `LifeTime`.
  void Action(const NotificationItem& item, const std::string& massage, const gw::Transform& originTransform);

 private:
  // A close camera (the parking grid's) would show the message wider than the screen: it shrinks to
  // kMaxScreenShare of the width, then slides in from any edge it crosses.
  void FitOnScreen();
};
