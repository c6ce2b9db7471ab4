// Rotation tweens driven by Euler angles in degrees: the rotation turns from its current Euler angles by a
// change chosen by the rotate mode (the shortest way per axis, the literal difference, or an added rotation
// about the world or local axes), and is written back as a quaternion.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

class RotationPlugin final : public TweenPlugin {
 public:
  RotationPlugin(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Vector3 endEuler,
                 RotateMode mode);

  void Start(bool relative) override;
  // A from-rotation always turns about Euler angles, whatever the mode.
  void StartFrom(bool relative) override;
  void Apply(float t, int loop) override;
  float Distance() const override { return change_.magnitude(); }

 private:
  bool AddsAboutAxes() const;
  void SetChange(Vector3 start, Vector3 end, bool relative);

  // Ordered so that the plugin fits a tween slot (PluginStorage::kCapacity).
  TweenSetter<Quaternion> setter_;
  Quaternion startRotation_ = Quaternion::identity();
  TweenGetter<Quaternion> getter_;
  Vector3 startEuler_;
  Vector3 change_;
  Vector3 value_;
  RotateMode mode_;
  bool aboutAxes_ = false;
};

}  // namespace gw
