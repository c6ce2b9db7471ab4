// The padlock on a locked traffic light: shakes when the locked light is tapped, and when the light's key
// is collected plays the unlock chain (the key flies into the keyhole, turns, the shackle springs open,
// the padlock shrinks away with an effect) and is destroyed with the key.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw
class VfxManager;

class LightLockHandler : public gw::Behaviour {
 public:
  static constexpr float kShakeDuration = 0.25f;
  static constexpr float kShakeStrength = 50.f;
  static constexpr int kShakeVibrato = 20;
  static constexpr float kShakeSettleDuration = 0.15f;

  static void Fields(gw::FieldList<LightLockHandler>& f);

  void UnlockAnim(gw::Transform& key);
  void LockInteractAnim();

  gw::Ref<VfxManager> vfxManager;
  gw::Ref<gw::Transform> lockUpPart;
  gw::Ref<gw::Transform> partUnlockPosTarget;
  gw::Ref<gw::Transform> keyEnterTr;
  gw::Ref<gw::Transform> keyInsideTr;
  gw::Ref<gw::Transform> keyRotateTr;
  gw::Vector3 initRot;

 protected:
  void Awake() override;

 private:
  // Tween callbacks hold this instead of `this`: the key's tweens, and those on the padlock's transform,
  // may outlive the behaviour.
  gw::Ref<LightLockHandler> Self() { return this; }
  void PushKeyIn(gw::Transform& key);
  void TurnKey(gw::Transform& key);
  void OpenShackle();
  void ShrinkAway();
  void Disappear();
};
