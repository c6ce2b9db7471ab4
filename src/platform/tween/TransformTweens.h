// Tween shortcuts for transforms: move, rotate, scale, punch and shake. Each tween targets its transform
// (key &transform, life transform.LifeToken()), so Tweens::Kill(&transform) stops it and a destroyed
// transform's tweens die quietly. Punches and shakes of position work on the local position, as effects
// usually live under a parent.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);

Tween DORotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);

Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.f);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.f);
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.f);

Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.f, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90.f, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);

}  // namespace gw
