// The easing functions of the tween service: named shapes that map a tween's linear progress (0 at its
// start, 1 at its end) to the eased progress its value follows. These are the classic Penner curves; Back
// overshoots by 1.70158 and Elastic uses amplitude 1 with period 0.3 (0.45 for InOut). Every ease maps 0 to 0
// and 1 to 1 exactly, so tweens land on their end values.
#pragma once

#include <cstdint>
#include <span>

#include "platform/scene/Fields.h"

namespace gw {

enum class Ease : uint8_t {
  Unset,  // the service default, OutQuad
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,  // follows an AnimationCurve; evaluated as Linear when no curve is given
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Data files name eases, e.g. "OutBack".
template <>
struct EnumNames<Ease> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {
        {0, "Unset"},         {1, "Linear"},       {2, "InSine"},     {3, "OutSine"},     {4, "InOutSine"},
        {5, "InQuad"},        {6, "OutQuad"},      {7, "InOutQuad"},  {8, "InCubic"},     {9, "OutCubic"},
        {10, "InOutCubic"},   {11, "InQuart"},     {12, "OutQuart"},  {13, "InOutQuart"}, {14, "InQuint"},
        {15, "OutQuint"},     {16, "InOutQuint"},  {17, "InExpo"},    {18, "OutExpo"},    {19, "InOutExpo"},
        {20, "InCirc"},       {21, "OutCirc"},     {22, "InOutCirc"}, {23, "InElastic"},  {24, "OutElastic"},
        {25, "InOutElastic"}, {26, "InBack"},      {27, "OutBack"},   {28, "InOutBack"},  {29, "InBounce"},
        {30, "OutBounce"},    {31, "InOutBounce"}, {32, "Custom"}};
    return kNames;
  }
};

namespace ease_detail {
// Every ease but the few evaluated inline below.
float EvaluateCurved(Ease ease, float t);
}  // namespace ease_detail

// Eased progress for linear progress t; t outside [0, 1] is clamped. Inline for the eases most tweens use,
// as it runs once per tween per frame.
inline float EaseEvaluate(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
      return t;
    case Ease::Unset:
    case Ease::OutQuad:
      return t * (2.f - t);
    case Ease::InQuad:
      return t * t;
    default:
      return ease_detail::EvaluateCurved(ease, t);
  }
}

}  // namespace gw
