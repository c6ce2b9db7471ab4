/*
 * Checks Color, with float channels, and Color32, with byte channels, together with the
 * conversions between them and to HSV and hex text. Most expectations follow from a rounding,
 * clamping or wrapping rule, so the inputs sit next to the point where the result changes. Float
 * arithmetic may leave the 0 to 1 range, whereas the conversion to bytes clamps.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/math/Color32.h"

namespace gw {
namespace {

// Hue is a fraction of a full turn, so green at 120 degrees is 1/3.
struct HSVCase {
  Color rgb;
  float h;
  float s;
  float v;
};

// For (0.2, 0.4, 0.3) the largest channel is 0.4 and the spread 0.2, so the saturation is 0.5;
// green leads, so the hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12. For (0.6, 0.3, 0.45) red leads
// with -0.5, which wraps to 5.5 / 6 = 11/12. Grey and black have no spread and report hue 0.
TEST(ColorHSV, ConvertsBothWays) {
  const HSVCase cases[] = {
      {Color::red(), 0.f, 1.f, 1.f},
      {Color::green(), 1.f / 3.f, 1.f, 1.f},
      {Color::blue(), 2.f / 3.f, 1.f, 1.f},
      {Color::cyan(), 0.5f, 1.f, 1.f},
      {Color::magenta(), 5.f / 6.f, 1.f, 1.f},
      {{1.f, 0.5f, 0.f}, 1.f / 12.f, 1.f, 1.f},
      {{0.2f, 0.4f, 0.3f}, 5.f / 12.f, 0.5f, 0.4f},
      {{0.6f, 0.3f, 0.45f}, 11.f / 12.f, 0.5f, 0.6f},
      {Color::gray(), 0.f, 0.f, 0.5f},
      {Color::black(), 0.f, 0.f, 0.f},
  };
  for (const HSVCase& c : cases) {
    float h = -1.f, s = -1.f, v = -1.f;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
    EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
  }
}

// Hue 1 is the same as 0, and -1/3 wraps to 2/3, which is blue. With saturation 0 the hue has no
// effect.
TEST(ColorHSV, HueWrapsAround) {
  EXPECT_EQ(Color::HSVToRGB(1.f, 1.f, 1.f), Color::red());
  EXPECT_EQ(Color::HSVToRGB(-1.f / 3.f, 1.f, 1.f), Color::blue());
  EXPECT_EQ(Color::HSVToRGB(0.5f, 0.f, 0.25f), (Color{0.25f, 0.25f, 0.25f}));
}

// The short form doubles each digit, so "8" means 88 in hex, 136, while "80" in the long form is
// 128. Missing alpha digits mean opaque. ToHex writes the alpha even when it is full.
TEST(ColorHex, ParsesLongAndShortForms) {
  EXPECT_EQ(Color::FromHex("#FF8000"), (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
  EXPECT_EQ(Color::FromHex("#ff800080"), (Color{1.f, 128.f / 255.f, 0.f, 128.f / 255.f}));
  EXPECT_EQ(Color::FromHex("#f80"), (Color{1.f, 136.f / 255.f, 0.f, 1.f}));
  EXPECT_EQ(Color::FromHex("#0F08"), (Color{0.f, 1.f, 0.f, 136.f / 255.f}));
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1.f).ToHex(), "#336699FF");
}

// Only 3, 4, 6 or 8 digits after the "#" are accepted, and surrounding white space is not trimmed.
TEST(ColorHex, RejectsMalformedText) {
  for (const std::string text : {"", "#", "FF8000", "#FF800", "#FF80000", "#GG0000", "#FF8000FF00", "#FF 000",
                                 " #FF8000", "#FF8000\n", "0xFF8000"}) {
    EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
  }
}

TEST(ColorArithmetic, IsPerChannel) {
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.f) * Color(1.f, 0.5f, 0.f, 0.5f), (Color{0.5f, 0.25f, 0.f, 0.5f}));
  // Sums are not clamped, and alpha takes part: 1 + 1 = 2.
  EXPECT_EQ(Color::red() + Color::green(), (Color{1.f, 1.f, 0.f, 2.f}));
  EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // Lerp limits the factor 2 to 1. LerpUnclamped extrapolates to -1, but alpha stays 1 because
  // both ends are opaque.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.f), Color::white());
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), -1.f), (Color{-1.f, -1.f, -1.f, 1.f}));
  EXPECT_NEAR(Color::white().grayscale(), 1.f, 1e-6f);
  EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
  EXPECT_EQ(Color().a, 1.f);
}

struct ByteCase {
  float channel;
  int byte;
};

// The inputs lie on both sides of a rounding step: 0.998 * 255 = 254.49 gives 254, and 0.999 * 255
// = 254.745 gives 255. Exactly half rounds up, as 127.5 becomes 128.
TEST(Color32Conversion, ClampsAndRoundsToNearest) {
  const ByteCase cases[] = {{0.f, 0},      {1.f, 255},  {0.2f, 51}, {0.5f, 128},  {0.998f, 254},
                            {0.999f, 255}, {1.2f, 255}, {-0.1f, 0}, {0.0019f, 0}, {0.002f, 1}};
  for (const ByteCase& c : cases) {
    EXPECT_EQ(Color32::FromColor({c.channel, 0.f, 0.f, 1.f}).r, c.byte) << c.channel;
  }
  // Any byte must survive the trip to float and back unchanged.
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const Color32 original{byte, byte, byte, byte};
    ASSERT_EQ(Color32::FromColor(original.ToColor()), original);
  }
}

// Unlike FromColor, the result is cut off rather than rounded: 127.5 becomes 127, 191.25 becomes
// 191 and 63.75 becomes 63. A factor of 2 is limited to 1.
TEST(Color32Conversion, LerpTruncatesChannels) {
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 127}));
  EXPECT_EQ(Color32::Lerp({10, 200, 0, 255}, {20, 100, 0, 255}, 2.f), (Color32{20, 100, 0, 255}));
  EXPECT_EQ(Color32::Lerp({255, 0, 0, 255}, {0, 0, 255, 255}, 0.25f), (Color32{191, 0, 63, 255}));
}

}  // namespace
}  // namespace gw
