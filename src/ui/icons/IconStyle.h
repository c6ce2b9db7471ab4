// The shared look of the game's icons: the palette, the dark outline every icon carries so it reads
// on any background, and the soft drop shadow under it. Internal to the icon painters.
#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "ui/icons/IconCanvas.h"
#include "ui/icons/Shape.h"

namespace gw::icons::style {

constexpr Color Rgb(uint32_t hex, float alpha = 1.f) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
          static_cast<float>(hex & 0xFF) / 255.f, alpha};
}

inline constexpr Color kInk = Rgb(0x1D2340);
inline constexpr Color kShadow = Rgb(0x000000, 0.3f);
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kPaleGrey = Rgb(0xDCE3EE);
inline constexpr Color kGoldLight = Rgb(0xFFE45C);
inline constexpr Color kGold = Rgb(0xFFB81F);
inline constexpr Color kGoldDeep = Rgb(0xE08A0B);
inline constexpr Color kGoldInk = Rgb(0x6B3A06);
inline constexpr Color kRed = Rgb(0xF0463C);
inline constexpr Color kRedDeep = Rgb(0xB81E2A);
inline constexpr Color kFaceInk = Rgb(0x5A2E0C);
inline constexpr Color kHighlight = Rgb(0xFFFFFF, 0.55f);

inline constexpr float kOutline = 4.f;
inline constexpr Vector2 kShadowOffset{0.f, 3.f};
inline constexpr float kShadowBlur = 2.5f;

struct Look {
  Paint fill = Paint::Solid(kWhite);
  Color outline = kInk;
  float outlineWidth = kOutline;
  bool shadow = true;
};

// Shadow of the outlined silhouette.
inline void Shadow(IconCanvas& canvas, const Shape& shape, float outlineWidth = kOutline) {
  canvas.DropShadow(shape.Inflated(outlineWidth), kShadowOffset, kShadowBlur, kShadow);
}

inline void Draw(IconCanvas& canvas, const Shape& shape, const Look& look) {
  if (look.shadow) Shadow(canvas, shape, look.outlineWidth);
  canvas.FillOutlined(shape, look.fill, look.outline, look.outlineWidth);
}

// White glyph with the dark outline, the look of the control icons (tintable by the UI).
inline void Glyph(IconCanvas& canvas, const Shape& shape) {
  Draw(canvas, shape, {Paint::Vertical(kWhite, kPaleGrey)});
}

}  // namespace gw::icons::style
