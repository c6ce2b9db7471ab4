/*
 * Samples a value from keyframes sorted by time. The constructor sorts and AddKey inserts in
 * place, because the binary search in Evaluate depends on that order; Evaluate then hands the two
 * neighbouring keys to Hermite.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
  // Must come before the arithmetic, where an infinite slope would turn the result into infinity
  // or NaN.
  if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
  const float span = right.time - left.time;
  if (span <= 0.f) return right.value;
  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, so span rescales them to s. From (0, 0) to (1, 1) with
  // flat tangents, time 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  return (2.f * s3 - 3.f * s2 + 1.f) * left.value + (s3 - 2.f * s2 + s) * span * left.outTangent +
         (-2.f * s3 + 3.f * s2) * right.value + (s3 - s2) * span * right.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span == 0.f ? 0.f : (valueEnd - valueStart) / span;
  return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first strictly later key, so a time equal to an inner key starts the segment on its
  // right; among inner keys sharing that time, the last one counts.
  const auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, ByTime);
  return Hermite(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

}  // namespace gw
