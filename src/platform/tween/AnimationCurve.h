// A curve through keyframes (time, value and the tangents on either side), evaluated as cubic Hermite
// segments and held flat before the first and after the last key. Tweens use one as a custom ease (time and
// value both 0..1 for a well-behaved ease); game code can sample one for anything else shaped by hand.
#pragma once

#include <vector>

namespace gw {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  // Slopes arriving at and leaving the key; an infinite slope makes the segment step (hold the left value).
  float inTangent = 0.f;
  float outTangent = 0.f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped segment with flat ends from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;
  // Keeps keys sorted by time; returns the new key's index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace gw
