// Turns text into pictures with SDL2_ttf, in DejaVu Sans (regular and bold; both paths can be changed).
// Glyphs are drawn white so a label's colour can tint them without drawing them again; an outline is
// drawn in its own colour, which that tint multiplies too (a black outline stays black). A font that
// cannot be opened is reported once, after which text in it draws nothing. Headless runs switch
// rasterising off: labels keep their text and state but make no pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/Bitmap.h"

namespace gw {

enum class TextLineAlign { Left = 0, Center = 1, Right = 2 };

struct TextRasterRequest {
  std::string_view text;
  int pixelSize = 0;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 breaks lines only at newlines
  TextLineAlign lineAlign = TextLineAlign::Left;
  int outline = 0;  // pixels around each glyph; 0 for none
  Color outlineColor = Color::black();
};

class TextRasterizer {
 public:
  static constexpr std::string_view kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr std::string_view kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static void SetEnabled(bool enabled);
  static bool enabled();
  static void SetFontPaths(std::string regular, std::string bold);
  static const std::string& fontPath(bool bold);
  // Changes whenever the font paths change, so labels know to draw their text again.
  static uint64_t generation();

  // Fills `out` with the text; false (and `out` untouched) when rasterising is off, the text is empty or
  // the font cannot be opened.
  static bool Rasterize(const TextRasterRequest& request, Bitmap& out);
};

}  // namespace gw
