/*
 * Chains two tweens on one transform, a yaw shake and then a settling rotation.
 */
#include "traffic/common/ShakeFromRest.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void ShakeFromRest(gw::Transform& part, gw::Vector3 restEuler, const ShakeFromRestStyle& style) {
  // Killed before the pose is reset, or a running tween would turn the part again.
  gw::Tweens::Kill(&part);
  part.SetLocalEulerAngles(restEuler);
  gw::DOShakeRotation(part, style.duration, {0.f, style.strength, 0.f}, style.vibrato, 0.f, true)
      .OnComplete([shaken = gw::Ref<gw::Transform>(part), restEuler, settle = style.settleDuration] {
        // The part may be gone by now.
        if (shaken) gw::DOLocalRotate(*shaken, restEuler, settle);
      });
}
