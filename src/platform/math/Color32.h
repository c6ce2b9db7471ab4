// RGBA colour with 8-bit channels, the packed form for textures and hex colours. Converting from Color
// clamps each channel to [0, 1] and rounds to the nearest step.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/math/Color.h"

namespace gw {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  static Color32 FromColor(Color c);
  Color ToColor() const;
  // Channels packed as 0xRRGGBBAA.
  constexpr std::uint32_t ToRGBA() const {
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | std::uint32_t{a};
  }

  // Channels interpolate in float and truncate back, as the engine does.
  static Color32 Lerp(Color32 from, Color32 to, float t);
  static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

  friend constexpr bool operator==(Color32, Color32) = default;
};

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace gw
