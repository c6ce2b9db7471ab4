/*
 * Turns each free function call into work on the manager that is current at that moment. The
 * factories choose a plugin by kind of value and pass it the getter, setter and end data through
 * TweenManager::Create, which builds it in a pooled slot and returns a handle. No factory calls
 * the getter itself: the start value is read when the tween starts, on a later update. The kill
 * and query functions keep no state here and forward straight to the manager.
 */
#include "platform/tween/Tweens.h"

#include <memory>
#include <utility>

#include "platform/tween/JumpPlugin.h"
#include "platform/tween/RotationPlugin.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValuePlugin.h"
#include "platform/tween/WaypointPlugin.h"
#include "platform/tween/WaypointShapes.h"

namespace gw::Tweens {
namespace {

// Looked up on every call, never cached, so calls follow managers as they nest. Handles already
// returned stay bound to the manager that made them.
TweenManager& Manager() {
  return TweenManager::Current();
}

// T must come out the same from getter, setter and end value. It also fixes the plugin type, and
// with it which neighbouring tweens RunPlainTweens can advance in one loop.
template <class T>
Tween ToValue(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration) {
  return Manager().Create<ValuePlugin<T>>(duration, std::move(getter), std::move(setter), endValue);
}

Tween ToWaypoints(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, std::vector<Vector3> offsets,
                  float duration) {
  return Manager().Create<WaypointPlugin>(duration, std::move(getter), std::move(setter), std::move(offsets));
}

}  // namespace

Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue, float duration) {
  return ToValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenGetter<int> getter, TweenSetter<int> setter, int endValue, float duration) {
  return ToValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue, float duration) {
  return ToValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 endValue, float duration) {
  return ToValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenGetter<Vector4> getter, TweenSetter<Vector4> setter, Vector4 endValue, float duration) {
  return ToValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color endValue, float duration) {
  return ToValue(std::move(getter), std::move(setter), endValue, duration);
}

// The end stays in Euler angles because a quaternion cannot tell a turn of 350 degrees from one of
// -10, which the mode has to distinguish.
Tween ToRotation(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Vector3 endEuler,
                 float duration, RotateMode mode) {
  return Manager().Create<RotationPlugin>(duration, std::move(getter), std::move(setter), endEuler, mode);
}

Tween ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha, float duration) {
  TweenGetter<float> alpha = [getter] { return getter().a; };
  // Reads the colour again on every write, so changes made to red, green or blue during the tween
  // survive. Both lambdas own a copy of the getter, since they outlive this call.
  TweenSetter<float> setAlpha = [getter, setter = std::move(setter)](float value) {
    Color color = getter();
    color.a = value;
    setter(color);
  };
  return ToValue(std::move(alpha), std::move(setAlpha), endAlpha, duration);
}

// The offsets are computed once, at the call, not when the tween starts.
Tween Punch(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 punch, float duration,
            int vibrato, float elasticity) {
  return ToWaypoints(std::move(getter), std::move(setter), PunchOffsets(punch, duration, vibrato, elasticity),
                     duration);
}

Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut) {
  return ToWaypoints(std::move(getter), std::move(setter),
                     ShakeOffsets(duration, strength, vibrato, randomness, fadeOut), duration);
}

// The Vector3 argument selects the overload above; a strength of 2 becomes (2, 2, 2).
Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, float strength,
            int vibrato, float randomness, bool fadeOut) {
  return Shake(std::move(getter), std::move(setter), duration, Vector3(strength, strength, strength), vibrato,
               randomness, fadeOut);
}

Tween Jump(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue, float jumpPower,
           int numJumps, float duration) {
  return Manager().Create<JumpPlugin>(duration, std::move(getter), std::move(setter), endValue, jumpPower,
                                      numJumps);
}

// Items can be added only until the sequence starts.
Tween Sequence() {
  return Manager().CreateSequence();
}

int Kill(const void* target, bool complete) {
  return Manager().Kill(target, complete);
}
int Kill(std::string_view id, bool complete) {
  return Manager().Kill(id, complete);
}
// A string literal lands here as an id; to kill by a char pointer's address, cast it to const
// void*.
int Kill(const char* id, bool complete) {
  return Manager().Kill(id, complete);
}
int Kill(int id, bool complete) {
  return Manager().Kill(id, complete);
}
int KillAll(bool complete) {
  return Manager().KillAll(complete);
}

bool IsTweening(const void* target, bool alsoCheckPlaying) {
  return Manager().IsTweening(target, alsoCheckPlaying);
}
bool IsTweening(std::string_view id, bool alsoCheckPlaying) {
  return Manager().IsTweening(id, alsoCheckPlaying);
}
bool IsTweening(const char* id, bool alsoCheckPlaying) {
  return Manager().IsTweening(id, alsoCheckPlaying);
}
bool IsTweening(int id, bool alsoCheckPlaying) {
  return Manager().IsTweening(id, alsoCheckPlaying);
}

// A sequence holding three tweens counts as one.
int TotalActive() {
  return Manager().TotalActive();
}
int TotalPlaying() {
  return Manager().TotalPlaying();
}

}  // namespace gw::Tweens
