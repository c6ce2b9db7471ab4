/*
 * Converts between float and 8-bit channels and blends 8-bit colours, treating alpha like the
 * other three. Lerp only clamps t, then shares LerpUnclamped.
 */
#include "platform/math/Color32.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace gw {
namespace {

std::uint8_t ToByte(float channel) {
  // Clamping first keeps the scaled value within 0 to 255, so the cast cannot overflow: 0.2 gives
  // 51, and 2.0 gives 255.
  return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.f));
}
float ToFloat(std::uint8_t channel) {
  return static_cast<float>(channel) / 255.f;
}
// Truncates like the engine; unclamped t outside [0, 1] wraps modulo 256 like a byte cast would.
std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
  // The subtraction is done in int, so it may go negative: 200 to 100 at 0.25 gives 175.
  const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
  return static_cast<std::uint8_t>(static_cast<int>(value));
}

}  // namespace

Color32 Color32::FromColor(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Color32::ToColor() const {
  return {ToFloat(r), ToFloat(g), ToFloat(b), ToFloat(a)};
}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
  return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
          LerpByte(from.a, to.a, t)};
}

}  // namespace gw
