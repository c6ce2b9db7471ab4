/*
 * Builds tweens that read and write one transform property through a pair of lambdas. Each public
 * function picks the getter and setter, hands them to a Tweens factory and passes the result
 * through Targeting, which ties the tween to the transform's address and life token. The lambdas
 * hold the transform by reference, so that life token is what stops them from being called after
 * the transform is gone. Overloads taking a single float for a vector forward to the Vector3
 * version.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/Tweens.h"

namespace gw {
namespace {

// The address serves as the key for killing by target, and the token lets the manager notice that
// the transform is gone. A new shortcut has to go through here too, or its lambdas could outlive
// the reference they hold.
Tween Targeting(Tween tween, Transform& transform) {
  return tween.SetTarget(&transform, transform.LifeToken());
}

Vector3 Uniform(float value) {
  return {value, value, value};
}

// The getter returns the position at the moment it is called, not when the tween is built, so a
// delayed tween starts from wherever the transform is by then.
TweenGetter<Vector3> Position(Transform& t) {
  return [&t] { return t.position(); };
}
TweenSetter<Vector3> SetPosition(Transform& t) {
  return [&t](Vector3 v) { t.SetPosition(v); };
}
TweenGetter<Vector3> LocalPosition(Transform& t) {
  return [&t] { return t.localPosition(); };
}
TweenSetter<Vector3> SetLocalPosition(Transform& t) {
  return [&t](Vector3 v) { t.SetLocalPosition(v); };
}
TweenGetter<Vector3> LocalScale(Transform& t) {
  return [&t] { return t.localScale(); };
}
TweenSetter<Vector3> SetLocalScale(Transform& t) {
  return [&t](Vector3 v) { t.SetLocalScale(v); };
}
// Euler angles are handled here as a plain vector, which lets punches and shakes of rotation share
// the code used for positions and scales.
TweenGetter<Vector3> LocalEuler(Transform& t) {
  return [&t] { return t.localEulerAngles(); };
}
TweenSetter<Vector3> SetLocalEuler(Transform& t) {
  return [&t](Vector3 v) { t.SetLocalEulerAngles(v); };
}

// Moves one world axis (0 x, 1 y, 2 z), leaving the others to whatever else moves them.
Tween MoveAxis(Transform& t, int axis, float endValue, float duration) {
  // Axis is captured by value because the lambdas run long after this call has returned.
  return Targeting(Tweens::To([&t, axis] { return t.position()[axis]; },
                              [&t, axis](float value) {
                                // The position is read afresh on each write, so DOMoveX and
                                // DOMoveY can run together on one transform. Starting from a
                                // stored position would undo the other tween's progress.
                                Vector3 position = t.position();
                                position[axis] = value;
                                t.SetPosition(position);
                              },
                              endValue, duration),
                   t);
}

}  // namespace

Tween DOMove(Transform& t, Vector3 endValue, float duration) {
  // This writes the whole position, so unlike the single-axis moves it overrides other tweens that
  // move the same transform meanwhile.
  return Targeting(Tweens::To(Position(t), SetPosition(t), endValue, duration), t);
}
Tween DOMoveX(Transform& t, float endValue, float duration) {
  return MoveAxis(t, 0, endValue, duration);
}
Tween DOMoveY(Transform& t, float endValue, float duration) {
  return MoveAxis(t, 1, endValue, duration);
}
Tween DOMoveZ(Transform& t, float endValue, float duration) {
  return MoveAxis(t, 2, endValue, duration);
}

Tween DOLocalMove(Transform& t, Vector3 endValue, float duration) {
  return Targeting(Tweens::To(LocalPosition(t), SetLocalPosition(t), endValue, duration), t);
}

Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  // Rotations go through ToRotation rather than To, because the getter and setter deal in
  // quaternions while the end value is in Euler degrees, read according to mode.
  return Targeting(Tweens::ToRotation([&t] { return t.rotation(); }, [&t](Quaternion q) { t.SetRotation(q); },
                                      endEuler, duration, mode),
                   t);
}

Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  return Targeting(
      Tweens::ToRotation([&t] { return t.localRotation(); }, [&t](Quaternion q) { t.SetLocalRotation(q); },
                         endEuler, duration, mode),
      t);
}

Tween DOScale(Transform& t, Vector3 endValue, float duration) {
  return Targeting(Tweens::To(LocalScale(t), SetLocalScale(t), endValue, duration), t);
}
Tween DOScale(Transform& t, float endValue, float duration) {
  // The Vector3 overload already sets the target, so it must not be set again here.
  return DOScale(t, Uniform(endValue), duration);
}

Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Targeting(Tweens::Punch(LocalPosition(t), SetLocalPosition(t), punch, duration, vibrato, elasticity),
                   t);
}

Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Targeting(Tweens::Punch(LocalScale(t), SetLocalScale(t), punch, duration, vibrato, elasticity), t);
}

Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  // The punch is applied to the local Euler angles, so its vector is in degrees per axis.
  return Targeting(Tweens::Punch(LocalEuler(t), SetLocalEuler(t), punch, duration, vibrato, elasticity), t);
}

Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Targeting(
      Tweens::Shake(LocalPosition(t), SetLocalPosition(t), duration, strength, vibrato, randomness, fadeOut),
      t);
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  // One strength becomes the same strength on x, y and z: 0.5 shakes as {0.5, 0.5, 0.5}.
  return DOShakePosition(t, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Targeting(
      Tweens::Shake(LocalEuler(t), SetLocalEuler(t), duration, strength, vibrato, randomness, fadeOut), t);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return DOShakeRotation(t, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

}  // namespace gw
