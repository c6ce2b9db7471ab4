// Tweens of plain values (float, int, Vector2, Vector3, Vector4, Color) from a start to an end value: the
// value moves by the eased progress along the straight line between the two, and lands exactly on the end
// value at progress 1. Int tweens round to the nearest integer, halves away from zero.
#pragma once

#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

namespace tween_values {

template <class T>
T Lerp(const T& from, const T& to, float t) {
  if (t == 1.f) return to;
  if constexpr (std::is_same_v<T, int>) {
    return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * t));
  } else {
    return from + (to - from) * t;
  }
}

template <class T>
T Scale(const T& value, int times) {
  if constexpr (std::is_same_v<T, int>) {
    return value * times;
  } else {
    return value * static_cast<float>(times);
  }
}

inline float Distance(float a, float b) {
  return std::fabs(b - a);
}
inline float Distance(int a, int b) {
  return static_cast<float>(std::abs(b - a));
}
inline float Distance(Vector2 a, Vector2 b) {
  return (b - a).magnitude();
}
inline float Distance(Vector3 a, Vector3 b) {
  return (b - a).magnitude();
}
inline float Distance(Vector4 a, Vector4 b) {
  return (b - a).magnitude();
}
inline float Distance(Color a, Color b) {
  return Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a).magnitude();
}

}  // namespace tween_values

// Getter and Setter are std::function by default; the templated Tweens::To keeps the caller's own callables,
// so that each update calls the setter directly.
template <class T, class Getter = TweenGetter<T>, class Setter = TweenSetter<T>>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(Getter getter, Setter setter, T endValue)
      : setter_(std::move(setter)), getter_(std::move(getter)), value_(endValue) {}

  void Start(bool relative) override {
    start_ = getter_();
    end_ = relative ? start_ + value_ : value_;
  }

  void StartFrom(bool relative) override {
    end_ = getter_();
    start_ = relative ? end_ + value_ : value_;
    setter_(start_);
  }

  void Apply(float t, int loop) override {
    if (loop == 0) {
      setter_(tween_values::Lerp(start_, end_, t));
      return;
    }
    const T offset = tween_values::Scale(end_ - start_, loop);
    setter_(tween_values::Lerp(start_ + offset, end_ + offset, t));
  }

  float Distance() const override { return tween_values::Distance(start_, end_); }

 private:
  // The setter and the two ends come first: they are all an update touches.
  Setter setter_;
  T start_{};
  T end_{};
  Getter getter_;
  T value_;  // the end value as given: absolute, an offset (relative) or the from value
};

}  // namespace gw
