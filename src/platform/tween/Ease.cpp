/*
 * Computes the easing shapes that EaseEvaluate does not work out inline. EvaluateCurved picks the
 * formula by enumerator, and the helpers depend on nothing but their arguments. EaseEvaluate
 * answers t at or beyond 0 and 1 itself, so the formulas matter only in between. Several In and
 * Out forms mirror each other as 1 - f(1 - t), and the InOut forms join two halves at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace gw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float Power(float t, int exponent) {
  float result = t;
  for (int i = 1; i < exponent; ++i) result *= t;
  return result;
}

// In, Out and InOut of t^n.
float InPower(float t, int n) {
  return Power(t, n);
}
float OutPower(float t, int n) {
  return 1.f - Power(1.f - t, n);
}
float InOutPower(float t, int n) {
  // Both branches reach 0.5 at the middle. With n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625.
  return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1.f - Power(-2.f * t + 2.f, n) / 2.f;
}

float InExpo(float t) {
  // At t = 0 this would be 2^-10, about 0.001, rather than 0; the exact ends come from
  // EaseEvaluate.
  return std::exp2(10.f * t - 10.f);
}
float OutExpo(float t) {
  return 1.f - std::exp2(-10.f * t);
}
float InOutExpo(float t) {
  return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f : (2.f - std::exp2(-20.f * t + 10.f)) / 2.f;
}

float InCirc(float t) {
  // The root is real only while t stays within -1 to 1; t = 0.6 gives 1 - 0.8 = 0.2.
  return 1.f - std::sqrt(1.f - t * t);
}
float OutCirc(float t) {
  return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
}
float InOutCirc(float t) {
  const float u = 2.f * t;
  return t < 0.5f ? (1.f - std::sqrt(1.f - u * u)) / 2.f
                  : (std::sqrt(1.f - (u - 2.f) * (u - 2.f)) + 1.f) / 2.f;
}

// Amplitude 1: the oscillation s = period / 4 lines the sine up with the ends.
float OutElastic(float t) {
  const float s = kElasticPeriod / 4.f;
  return std::exp2(-10.f * t) * std::sin((t - s) * 2.f * kPi / kElasticPeriod) + 1.f;
}
float InElastic(float t) {
  return 1.f - OutElastic(1.f - t);
}
float InOutElastic(float t) {
  const float s = kElasticInOutPeriod / 4.f;
  // u runs from -1 to 1, so the swings grow towards the middle and fade after it. At u = 0 the
  // sine is -1 and both branches give 0.5.
  const float u = 2.f * t - 1.f;
  const float wave = std::sin((u - s) * 2.f * kPi / kElasticInOutPeriod);
  return t < 0.5f ? -0.5f * std::exp2(10.f * u) * wave : 0.5f * std::exp2(-10.f * u) * wave + 1.f;
}

float InBack(float t) {
  return (kBackOvershoot + 1.f) * t * t * t - kBackOvershoot * t * t;
}
float OutBack(float t) {
  return 1.f - InBack(1.f - t);
}
float InOutBack(float t) {
  const float c = kBackInOutOvershoot;
  const float u = 2.f * t;
  return t < 0.5f ? u * u * ((c + 1.f) * u - c) / 2.f
                  : ((u - 2.f) * (u - 2.f) * ((c + 1.f) * (u - 2.f) + c) + 2.f) / 2.f;
}

float OutBounce(float t) {
  // n is d squared, so the first arc, n * t * t, reaches 1 exactly at t = 1 / d, where the next
  // one begins.
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    // Centres t on the low point of this arc. For t = 0.5 it becomes -0.125 / d, giving 0.015625 +
    // 0.75 = 0.765625.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1.f - OutBounce(1.f - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
}

}  // namespace

float ease_detail::EvaluateCurved(Ease ease, float t) {
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::Custom:
      // EaseEvaluate returns these without calling back here. Moving one of them to its default
      // branch would make the two functions call each other without end.
      return EaseEvaluate(ease, t);
    case Ease::InSine:
      return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return OutCirc(t);
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return OutBack(t);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutBounce(t);
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace gw
