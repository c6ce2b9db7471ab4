// An on-screen joystick on the UI canvas. A press that lands on the joystick's area (a graphic of its
// object, or of an object below it, that takes pointer ray casts) grabs it; while that press lasts, the
// pointer's offset from the area's centre, in units of the area's radius, is the joystick's input, at most
// 1 long and zero inside the dead zone. The handle graphic follows the input and returns to the centre on
// release. Each axis can be snapped to -1, 0 or 1.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class RectTransform;
}  // namespace gw

class Joystick : public gw::Behaviour {
 public:
  static constexpr int kNoPointer = -1;
  // Before the input system reads it in the same frame.
  static constexpr int kExecutionOrder = -200;

  float handleRange = 1.f;  // how far the handle travels from the centre, in radii
  float deadZone = 0.f;     // inputs shorter than this read as zero
  bool snapX = false;
  bool snapY = false;
  gw::Ref<gw::RectTransform> handle;

  static void Fields(gw::FieldList<Joystick>& f);
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::Vector2 input() const { return input_; }
  float Horizontal() const { return snapX ? SnapFloat(input_.x) : input_.x; }
  float Vertical() const { return snapY ? SnapFloat(input_.y) : input_.y; }
  // One axis value snapped: zero within the dead zone, else -1 or 1 by its sign.
  float SnapFloat(float value) const;
  bool isHeld() const { return pointerId_ != kNoPointer; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Grab();
  void Follow();
  void Release();
  // Input for a pointer at `screen` (pixels, origin bottom-left) over the area's centre and radius.
  void SetInput(gw::Vector2 screen);
  bool IsOwnObjectOrBelow(const gw::GameObject* target) const;

  gw::Vector2 input_;
  int pointerId_ = kNoPointer;
};
