// Linear RGBA colour with float channels, nominally in [0, 1]. Arithmetic is per channel and
// unclamped; equality is within the vector tolerance, like Vector4.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vector4.h"

namespace gw {

struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.f)
      : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
  static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f, 1.f}; }
  static constexpr Color cyan() { return {0.f, 1.f, 1.f, 1.f}; }
  static constexpr Color magenta() { return {1.f, 0.f, 1.f, 1.f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

  // Perceived luminance (Rec. 601 weights).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
  static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

  float& operator[](int index);
  float operator[](int index) const;

  static Color Lerp(Color a, Color b, float t);
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  // h, s and v in [0, 1].
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Opaque colour; hue wraps around, v above 1 gives an HDR colour.
  static Color HSVToRGB(float h, float s, float v);
  // Accepts "#RRGGBB", "#RRGGBBAA" and the short "#RGB" / "#RGBA" (hex digits in either case); anything
  // else gives nullopt.
  static std::optional<Color> FromHex(std::string_view text);
  // "#RRGGBBAA", upper case.
  std::string ToHex() const;
};

constexpr Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float s) {
  return {x.r * s, x.g * s, x.b * s, x.a * s};
}
constexpr Color operator*(float s, Color x) {
  return x * s;
}
constexpr Color operator/(Color x, float s) {
  return {x.r / s, x.g / s, x.b / s, x.a / s};
}
constexpr bool operator==(Color x, Color y) {
  return x.ToVector4() == y.ToVector4();
}
constexpr bool operator!=(Color x, Color y) {
  return !(x == y);
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace gw
