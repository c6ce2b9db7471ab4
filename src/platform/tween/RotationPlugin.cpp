/*
 * Turns a rotation by interpolating an Euler change and writing the result as a quaternion. Start
 * and StartFrom settle the start, the change and whether the turn is added about axes; Apply only
 * scales that change, so one of them must run before it.
 */
#include "platform/tween/RotationPlugin.h"

#include <utility>

#include "platform/math/Mathf.h"

namespace gw {

RotationPlugin::RotationPlugin(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter,
                               Vector3 endEuler, RotateMode mode)
    : setter_(std::move(setter)), getter_(std::move(getter)), value_(endEuler), mode_(mode) {}

bool RotationPlugin::AddsAboutAxes() const {
  return mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd;
}

void RotationPlugin::SetChange(Vector3 start, Vector3 end, bool relative) {
  startEuler_ = start;
  change_ = end - start;
  // A relative turn is meant literally; only absolute targets take the shortest way.
  if (mode_ != RotateMode::Fast || relative) return;
  // For an absolute turn from 350 to 10 degrees the plain difference is -340, while the shortest
  // way is +20.
  change_ = {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
             Mathf::DeltaAngle(start.z, end.z)};
}

void RotationPlugin::Start(bool relative) {
  startRotation_ = getter_();
  const Vector3 current = startRotation_.eulerAngles();
  aboutAxes_ = AddsAboutAxes();
  if (aboutAxes_) {
    startEuler_ = current;
    change_ = value_;
    return;
  }
  SetChange(current, relative ? current + value_ : value_, relative);
}

void RotationPlugin::StartFrom(bool relative) {
  const Vector3 current = getter_().eulerAngles();
  // This sends Apply down the Euler branch, which doesn't need startRotation_; that field is not
  // read here.
  aboutAxes_ = false;
  SetChange(relative ? current + value_ : value_, current, relative || AddsAboutAxes());
  setter_(Quaternion::Euler(startEuler_));
}

void RotationPlugin::Apply(float t, int loop) {
  // Finished loops add whole changes: a 90 degree change at t = 0.5 in loop 2 gives 225 degrees.
  const Vector3 turn = change_ * (t + static_cast<float>(loop));
  if (!aboutAxes_) {
    setter_(Quaternion::Euler(startEuler_ + turn));
  } else if (mode_ == RotateMode::WorldAxisAdd) {
    // The side of the product picks the axes: the turn on the left acts about the world axes, on
    // the right about the rotation's own.
    setter_(Quaternion::Euler(turn) * startRotation_);
  } else {
    setter_(startRotation_ * Quaternion::Euler(turn));
  }
}

}  // namespace gw
