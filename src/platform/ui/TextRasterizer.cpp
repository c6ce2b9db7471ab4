/*
 * Renders UTF-8 text into RGBA bitmaps through SDL_ttf, using one process-wide state that holds
 * the font paths, the on/off switch and the open fonts. Rasterize starts the library on first use,
 * finds a font for the path and outline width, renders white glyphs and, for outlined text, lays
 * them over a second, coloured rendering. Failures are remembered as well as successes, so a
 * missing font or library is not tried again on every request.
 */
#include "platform/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/log/Debug.h"

namespace gw {
namespace {

// Fonts are opened at this size and resized per request.
constexpr int kOpenSize = 32;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One entry for each pair of path and outline width. The outline is set once on the font handle,
// while size and alignment are set again for each rendering.
struct OpenFont {
  std::string path;
  int outline;
  TTF_Font* font;  // null when opening failed (reported once)
};

struct State {
  bool enabled = true;
  std::string regular{TextRasterizer::kDefaultFont};
  std::string bold{TextRasterizer::kDefaultBoldFont};
  uint64_t generation = 1;
  bool ttfFailed = false;
  // Kept open for the whole run: a handful of entries (two faces, a few outline widths).
  std::vector<OpenFont> fonts;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
  ~State() {
    for (const OpenFont& f : fonts) {
      if (f.font) TTF_CloseFont(f.font);
    }
    if (TTF_WasInit() > 0) TTF_Quit();
  }
};

State& TheState() {
  static State state;
  return state;
}

// A failed start is remembered in ttfFailed, so the warning is logged once and later requests fail
// at once.
bool InitTtf(State& state) {
  if (TTF_WasInit() > 0) return true;
  if (state.ttfFailed) return false;
  if (TTF_Init() == 0) return true;
  state.ttfFailed = true;
  Debug::LogWarning(std::string("Text rendering is unavailable: ") + TTF_GetError());
  return false;
}

TTF_Font* FindFont(State& state, const std::string& path, int outline) {
  for (const OpenFont& f : state.fonts) {
    if (f.path == path && f.outline == outline) return f.font;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), kOpenSize);
  if (!font) {
    // Another outline width of the same path may have failed already; the path is then not
    // reported a second time.
    const bool reported = std::any_of(state.fonts.begin(), state.fonts.end(),
                                      [&](const OpenFont& f) { return f.path == path && !f.font; });
    if (!reported) {
      Debug::LogWarning("Cannot open the font " + path + " (" + TTF_GetError() + "); its text is not drawn");
    }
  } else if (outline > 0) {
    TTF_SetFontOutline(font, outline);
  }
  // A null font is stored too, which makes the next lookup return null without opening the file
  // again.
  state.fonts.push_back({path, outline, font});
  return font;
}

SurfacePtr Render(TTF_Font* font, const TextRasterRequest& request, const std::string& text,
                  SDL_Color colour) {
  // The handle is shared by requests of different sizes, so nothing may be assumed about the size
  // the last one left.
  if (TTF_SetFontSize(font, request.pixelSize) != 0) return nullptr;
  TTF_SetFontWrappedAlign(font, static_cast<int>(request.lineAlign));
  // A negative width would turn into a huge unsigned one; it is treated as 0 instead.
  const auto wrap = static_cast<Uint32>(std::max(request.wrapWidth, 0));
  SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, wrap));
  if (!rendered) return nullptr;
  // RGBA32 puts the bytes in red, green, blue, alpha order on any platform, as ToBitmap and
  // DrawOver expect.
  return SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Color ToSdl(Color c) {
  // Rounds to the nearest byte after clamping: 0.5 becomes 128, and anything above 1 becomes 255.
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Bitmap ToBitmap(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  const auto rowBytes = static_cast<size_t>(surface.w) * 4;
  const auto* pixels = static_cast<const uint8_t*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y) {
    // Surface rows may be padded, so the source advances by pitch while only the four bytes of
    // each pixel are copied.
    std::memcpy(bitmap.pixel(0, y), pixels + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch),
                rowBytes);
  }
  return bitmap;
}

// Straight-alpha "over" of `top` onto `base` at an offset.
void DrawOver(Bitmap& base, const Bitmap& top, int offsetX, int offsetY) {
  for (int y = 0; y < top.height; ++y) {
    const int by = y + offsetY;
    if (by < 0 || by >= base.height) continue;
    for (int x = 0; x < top.width; ++x) {
      const int bx = x + offsetX;
      if (bx < 0 || bx >= base.width) continue;
      const uint8_t* s = top.pixel(x, y);
      uint8_t* d = base.pixel(bx, by);
      const float sa = static_cast<float>(s[3]) / 255.f;
      const float da = static_cast<float>(d[3]) / 255.f;
      const float a = sa + da * (1.f - sa);
      // Both pixels are fully transparent here, and the colour mix below would divide by zero.
      if (a <= 0.f) continue;
      for (int c = 0; c < 3; ++c) {
        // Colours are weighted by their alpha and divided by the resulting alpha. White at alpha
        // 128 over opaque black gives a = 1 and a channel of 128.
        const float mixed = (static_cast<float>(s[c]) * sa + static_cast<float>(d[c]) * da * (1.f - sa)) / a;
        d[c] = static_cast<uint8_t>(std::clamp(mixed + 0.5f, 0.f, 255.f));
      }
      d[3] = static_cast<uint8_t>(std::clamp(a * 255.f + 0.5f, 0.f, 255.f));
    }
  }
}

}  // namespace

void TextRasterizer::SetEnabled(bool enabled) {
  TheState().enabled = enabled;
}

bool TextRasterizer::enabled() {
  return TheState().enabled;
}

void TextRasterizer::SetFontPaths(std::string regular, std::string bold) {
  State& state = TheState();
  state.regular = std::move(regular);
  state.bold = std::move(bold);
  // Labels hold the generation in their key, so this makes them rasterise again on their next
  // visible draw.
  ++state.generation;
}

const std::string& TextRasterizer::fontPath(bool bold) {
  return bold ? TheState().bold : TheState().regular;
}

uint64_t TextRasterizer::generation() {
  return TheState().generation;
}

bool TextRasterizer::Rasterize(const TextRasterRequest& request, Bitmap& out) {
  State& state = TheState();
  if (!state.enabled || request.text.empty() || request.pixelSize <= 0 || !InitTtf(state)) return false;
  const std::string& path = request.bold ? state.bold : state.regular;
  TTF_Font* fill = FindFont(state, path, 0);
  if (!fill) return false;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string text(request.text);
  SurfacePtr glyphs = Render(fill, request, text, SDL_Color{255, 255, 255, 255});
  if (!glyphs) return false;
  Bitmap bitmap = ToBitmap(*glyphs);
  if (request.outline > 0) {
    TTF_Font* outlined = FindFont(state, path, request.outline);
    // Wrapping measures the wider outlined glyphs, so give their lines the same room.
    TextRasterRequest wider = request;
    if (wider.wrapWidth > 0) wider.wrapWidth += 2 * request.outline;
    SurfacePtr outline = outlined ? Render(outlined, wider, text, ToSdl(request.outlineColor)) : nullptr;
    if (outline) {
      Bitmap combined = ToBitmap(*outline);
      // Outlined glyphs reach `outline` pixels further left and up, so the fill moves by that much
      // to sit in the middle. Without an outline picture the plain fill is returned.
      DrawOver(combined, bitmap, request.outline, request.outline);
      bitmap = std::move(combined);
    }
  }
  out = std::move(bitmap);
  return true;
}

}  // namespace gw
