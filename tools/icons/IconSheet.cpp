// gw_icon_sheet: writes a contact sheet PNG of the game's icons, each shown on a light and on a dark
// tile, so the set can be reviewed at a glance. The icons' order is printed, one name per line.
//
//   gw_icon_sheet [--size PIXELS] [--columns N] [--match TEXT] OUTPUT.png
//
// --match keeps only the icons whose names contain TEXT.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Bitmap.h"
#include "ui/icons/GameIcons.h"

namespace {

struct Options {
  int size = 64;
  int columns = 6;
  std::string match;
  std::string output;
};

constexpr uint8_t kLightTile[3] = {236, 240, 245};
constexpr uint8_t kDarkTile[3] = {46, 58, 84};
constexpr int kGap = 4;

// The whole text must be a number in int range: from_chars stops at the first character it can't
// use, so "64px" leaves end short of the text and is refused, as are an empty text and an
// overflowing value.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns nothing for a size or column count below 1, an unknown flag, a second output name or a
// missing output. A flag that comes last, without its value, fails its own branch and the output
// branch, so it ends in the refusal too.
std::optional<Options> ParseOptions(std::span<char*> args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if ((arg == "--size" || arg == "--columns") && i + 1 < args.size()) {
      const std::optional<int> value = ParseInt(args[++i]);
      if (!value || *value < 1) return std::nullopt;
      (arg == "--size" ? options.size : options.columns) = *value;
    } else if (arg == "--match" && i + 1 < args.size()) {
      options.match = args[++i];
    } else if (!arg.starts_with("--") && options.output.empty()) {
      options.output = arg;
    } else {
      return std::nullopt;
    }
  }
  if (options.output.empty()) return std::nullopt;
  return options;
}

// Blends the icon over a flat tile colour by its alpha. The caller must leave room for the whole
// icon at left, top. Adding 127 before dividing by 255 rounds to nearest: colour 255 at alpha 128
// over 46 gives 38482, which becomes 151 instead of 150.
void Composite(gw::Bitmap& sheet, const gw::Bitmap& icon, int left, int top, const uint8_t* tile) {
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const uint8_t* src = icon.pixel(x, y);
      uint8_t* dst = sheet.pixel(left + x, top + y);
      const int alpha = src[3];
      for (int c = 0; c < 3; ++c)
        dst[c] = static_cast<uint8_t>((src[c] * alpha + tile[c] * (255 - alpha) + 127) / 255);
      dst[3] = 255;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options =
      ParseOptions(std::span<char*>(argv + 1, static_cast<size_t>(argc - 1)));
  if (!options) {
    std::cerr << "usage: gw_icon_sheet [--size PIXELS] [--columns N] [--match TEXT] OUTPUT.png\n";
    return 2;
  }
  std::vector<std::string_view> names;
  for (std::string_view name : gw::icons::IconNames()) {
    // An empty match is found in any name, so without --match the whole set is kept.
    if (name.find(options->match) != std::string_view::npos) names.push_back(name);
  }
  if (names.empty()) {
    std::cerr << "gw_icon_sheet: no icon name contains \"" << options->match << "\"\n";
    return 1;
  }
  // A cell is gap, light tile, gap, dark tile, gap: at size 64 that makes 140 by 72 pixels.
  const int cellWidth = 2 * options->size + 3 * kGap;
  const int cellHeight = options->size + 2 * kGap;
  // Rounds up so a part-filled last row gets its space: 13 names in 6 columns take (13 + 5) / 6 =
  // 3 rows.
  const int rows = (static_cast<int>(names.size()) + options->columns - 1) / options->columns;
  gw::Bitmap sheet(options->columns * cellWidth, rows * cellHeight);
  // Makes the gaps and unused cells opaque; Composite covers only the tiles.
  for (size_t i = 0; i < sheet.rgba.size(); i += 4) sheet.rgba[i + 3] = 255;

  try {
    for (size_t i = 0; i < names.size(); ++i) {
      const gw::Bitmap icon = gw::icons::RenderIcon(names[i], options->size);
      // Icons fill row by row. At the default options icon 7 lands in column 1 of row 1, so left
      // is 144 and top is 76.
      const int left = static_cast<int>(i) % options->columns * cellWidth + kGap;
      const int top = static_cast<int>(i) / options->columns * cellHeight + kGap;
      Composite(sheet, icon, left, top, kLightTile);
      Composite(sheet, icon, left + options->size + kGap, top, kDarkTile);
      std::cout << i << ' ' << names[i] << '\n';
    }
  } catch (const std::exception& error) {
    std::cerr << "gw_icon_sheet: " << error.what() << '\n';
    return 1;
  }
  if (stbi_write_png(options->output.c_str(), sheet.width, sheet.height, 4, sheet.rgba.data(),
                     sheet.width * 4) == 0) {
    std::cerr << "gw_icon_sheet: cannot write " << options->output << '\n';
    return 1;
  }
  return 0;
}
