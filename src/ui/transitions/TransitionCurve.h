// A hand-shaped ease for transitions as data files write it: keys of normalised time to progress. Kept
// as plain records so the field machinery can load and copy it; turned into an AnimationCurve when a
// tween needs it.
#pragma once

#include <vector>

#include "platform/scene/Fields.h"
#include "platform/tween/AnimationCurve.h"

struct TransitionCurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;

  static void Fields(gw::FieldList<TransitionCurveKey>& f) {
    f.field("time", &TransitionCurveKey::time);
    f.field("value", &TransitionCurveKey::value);
    f.field("inTangent", &TransitionCurveKey::inTangent);
    f.field("outTangent", &TransitionCurveKey::outTangent);
  }
};

struct TransitionCurve {
  std::vector<TransitionCurveKey> keys;

  static void Fields(gw::FieldList<TransitionCurve>& f) { f.field("keys", &TransitionCurve::keys); }

  gw::AnimationCurve ToAnimationCurve() const {
    std::vector<gw::Keyframe> frames;
    frames.reserve(keys.size());
    for (const TransitionCurveKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return gw::AnimationCurve(std::move(frames));
  }
};
