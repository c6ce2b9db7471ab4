/*
 * Converts colours to and from HSV and hex text, and reads or blends their channels. RGBToHSV
 * picks the dominant channel and lets HSVFromDominant do the arithmetic. Hex text passes through
 * Color32 both ways, so ToHex clamps and rounds to 8 bits, and FromHex yields steps of 1/255.
 */
#include "platform/math/Color.h"

#include <cmath>
#include <cstdio>

#include "platform/math/Color32.h"
#include "platform/math/Mathf.h"
#include "platform/math/VectorOps.h"

namespace gw {
namespace {

// The order fixes what an index means in operator[]: 0 is r, 3 is a.
constexpr float Color::*kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};

// Hue from the dominant channel: `sector` is 0 for red, 2 for green, 4 for blue; `next` and `previous`
// are the channels after and before it in r, g, b order.
void HSVFromDominant(float sector, float dominant, float next, float previous, float& h, float& s, float& v) {
  v = dominant;
  // With no channel above zero, the division for saturation below would be by zero.
  if (dominant == 0.f) {
    h = 0.f;
    s = 0.f;
    return;
  }
  const float range = dominant - Mathf::Min(next, previous);
  s = range / dominant;
  // For (1, 0, 0.5) red dominates with range 1, so h is (0 - 0.5) / 6, about -0.083, and the next
  // line wraps it to 0.917. A grey has range 0 and falls to the red sector, giving hue 0.
  h = (sector + (range != 0.f ? (next - previous) / range : next - previous)) / 6.f;
  if (h < 0.f) h += 1.f;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Reads `digits` channels of `width` hex digits each (1 for the short form, 2 for the long one).
std::optional<Color32> ParseHexChannels(std::string_view digits, std::size_t width) {
  // Alpha starts at 255, so the forms without alpha digits come out opaque.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // The caller must pass three or four channels' worth of digits; more would run past the array.
  for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const std::optional<int> digit = HexDigit(digits[channel * width + i]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    // A short-form digit stands for itself repeated: "F" is "FF".
    channels[channel] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

float& Color::operator[](int index) {
  return vector_ops::Component(*this, kChannels, index);
}
float Color::operator[](int index) const {
  return const_cast<Color&>(*this)[index];
}

Color Color::Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  // The comparisons are strict, so ties have a fixed winner: red over both others, green over
  // blue.
  if (rgb.b > rgb.g && rgb.b > rgb.r) {
    HSVFromDominant(4.f, rgb.b, rgb.r, rgb.g, h, s, v);
  } else if (rgb.g > rgb.r) {
    HSVFromDominant(2.f, rgb.g, rgb.b, rgb.r, h, s, v);
  } else {
    HSVFromDominant(0.f, rgb.r, rgb.g, rgb.b, h, s, v);
  }
}

Color Color::HSVToRGB(float h, float s, float v) {
  // Without saturation the hue has no effect, and each colour channel is just v.
  if (s == 0.f) return {v, v, v, 1.f};
  if (v == 0.f) return black();
  const float scaled = Mathf::Repeat(h, 1.f) * 6.f;
  const float sector = std::floor(scaled);
  const float f = scaled - sector;
  // Within a sector one channel holds v, one stays at `low`, and the third climbs by `rising` or
  // drops by `falling` as f goes from 0 to 1. Hue 0.5 with s and v at 1 gives sector 3, f 0, and
  // so cyan (0, 1, 1).
  const float low = v * (1.f - s);
  const float falling = v * (1.f - s * f);
  const float rising = v * (1.f - s * (1.f - f));
  // Repeat can return 1 itself after rounding, which makes sector 6; the modulo folds that back to
  // red.
  switch (static_cast<int>(sector) % 6) {
    case 0:
      return {v, rising, low, 1.f};
    case 1:
      return {falling, v, low, 1.f};
    case 2:
      return {low, v, rising, 1.f};
    case 3:
      return {low, falling, v, 1.f};
    case 4:
      return {rising, low, v, 1.f};
    default:
      return {v, low, falling, 1.f};
  }
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  std::optional<Color32> parsed;
  if (digits.size() == 3 || digits.size() == 4) parsed = ParseHexChannels(digits, 1);
  if (digits.size() == 6 || digits.size() == 8) parsed = ParseHexChannels(digits, 2);
  // Still empty when the length matched no form or a digit was not hex.
  if (!parsed) return std::nullopt;
  return parsed->ToColor();
}

std::string Color::ToHex() const {
  const Color32 c = Color32::FromColor(*this);
  // Room for '#', eight digits and the terminator.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return text;
}

}  // namespace gw
