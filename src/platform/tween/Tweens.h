// The everyday entry points of the tween service, working on TweenManager::Current(): tweens of values
// through a getter and a setter, rotations, colour alpha, punches, shakes, jumps, sequences, and killing or
// querying tweens by target or id. Every tween starts playing on the next update, eased OutQuad unless told
// otherwise.
#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/ValuePlugin.h"

namespace gw::Tweens {

Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue, float duration);
// Rounds to the nearest integer, halves away from zero.
Tween To(TweenGetter<int> getter, TweenSetter<int> setter, int endValue, float duration);
Tween To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue, float duration);
Tween To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 endValue, float duration);
Tween To(TweenGetter<Vector4> getter, TweenSetter<Vector4> setter, Vector4 endValue, float duration);
Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color endValue, float duration);

namespace tween_detail {
template <class T>
concept PlainValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;
// A getter that returns exactly the end value's type and a setter taking it.
template <class Getter, class Setter, class T>
concept Accessors = PlainValue<T> && std::same_as<std::remove_cvref_t<std::invoke_result_t<Getter&>>, T> &&
    std::invocable<Setter&, T>;
}  // namespace tween_detail

// The same tweens for callables of the caller's own types (lambdas), kept as they are rather than wrapped
// in std::function, so that each update calls the setter directly. Chosen when the getter returns exactly
// the end value's type; other mixes convert to the overloads above as before.
template <class Getter, class Setter, class T>
requires tween_detail::Accessors<std::decay_t<Getter>, std::decay_t<Setter>, T> Tween To(Getter&& getter,
                                                                                         Setter&& setter,
                                                                                         T endValue,
                                                                                         float duration) {
  using Plugin = ValuePlugin<T, std::decay_t<Getter>, std::decay_t<Setter>>;
  if constexpr (sizeof(Plugin) <= TweenState::kPluginCapacity) {
    return TweenManager::Current().Create<Plugin>(duration, std::forward<Getter>(getter),
                                                  std::forward<Setter>(setter), endValue);
  } else {
    return To(TweenGetter<T>(std::forward<Getter>(getter)), TweenSetter<T>(std::forward<Setter>(setter)),
              endValue, duration);
  }
}

// Turns a rotation towards Euler angles (degrees); see RotateMode.
Tween ToRotation(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Vector3 endEuler,
                 float duration, RotateMode mode = RotateMode::Fast);
// Animates only the alpha of a colour; the other channels are read back each update and left alone.
Tween ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha, float duration);

// Swings the value towards punch and back, vibrato half-swings per second, ending where it started.
Tween Punch(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 punch, float duration,
            int vibrato = 10, float elasticity = 1.f);
// Shakes the value in random directions (from gw::Random: repeatable under a fixed seed) scaled per axis by
// strength, ending where it started. Rotation shakes pass Euler angles in degrees.
Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, Vector3 strength,
            int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, float strength = 1.f,
            int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
// Moves towards endValue while y hops numJumps arcs of height jumpPower (UI anchored positions).
Tween Jump(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue, float jumpPower,
           int numJumps, float duration);

Tween Sequence();

int Kill(const void* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(const char* id, bool complete = false);
int Kill(int id, bool complete = false);
int KillAll(bool complete = false);

bool IsTweening(const void* target, bool alsoCheckPlaying = false);
bool IsTweening(std::string_view id, bool alsoCheckPlaying = false);
bool IsTweening(const char* id, bool alsoCheckPlaying = false);
bool IsTweening(int id, bool alsoCheckPlaying = false);

int TotalActive();
int TotalPlaying();

}  // namespace gw::Tweens
