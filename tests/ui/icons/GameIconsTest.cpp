/*
 * Checks the painted game icons: their names, visibility, clear corners, repeatable pixels and the
 * errors for bad requests. Icons are reached through a SpriteLibrary filled by RegisterGameIcons
 * or painted directly by RenderIcon, and both ways must give the same bytes. Registering only
 * records the names, and the first Find of a name paints its picture. The pixel checks read four
 * bytes per pixel with alpha last. A final test measures whether the white arrows stay readable on
 * a white roof.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/SpriteLibrary.h"
#include "ui/icons/GameIcons.h"

namespace gw::icons {
namespace {

// The names other parts of the game ask the sprite library for.
const std::vector<std::string> kExpectedNames = {
    "coin",
    "diamond",
    "hand_pointer",
    "hand_pointer_pressed",
    "hand_woman",
    "padlock",
    "padlock_open",
    "key",
    "settings",
    "sound_on",
    "sound_off",
    "vibration_on",
    "vibration_off",
    "close",
    "play",
    "retry",
    "star",
    "xp_star",
    "level_badge",
    "emoji_happy",
    "emoji_sad",
    "emoji_angry",
    "emoji_love",
    "emoji_heart_eyes",
    "emoji_surprised",
    "success_face_1",
    "success_face_2",
    "success_face_3",
    "confetti_rect",
    "confetti_circle",
    "confetti_triangle",
    "soft_dot",
    "smoke_puff",
    "panel_rounded",
    "button_rounded",
    "bar_fill",
    "bar_back",
    "arrow_ToForward",
    "arrow_ToLeft",
    "arrow_ToRight",
    "arrow_ToRightBack",
    "arrow_ToLeftBack",
    "arrow_ToLeftThenRight",
    "arrow_ToRightThenLeft",
    "arrow_ToRightFromCircle",
    "arrow_ToLeftFromCircle",
    "arrow_ToDownCircleFromRight",
    "arrow_ToDownCircleFromLeft",
    "arrow_ToRightFromUpCircle",
    "arrow_ToLeftFromUpCircle",
};

// Starts at byte 3 and steps by 4, so it reads alpha only. An empty bitmap counts as not visible.
bool AnyVisible(const Bitmap& bitmap) {
  for (size_t i = 3; i < bitmap.rgba.size(); i += 4) {
    if (bitmap.rgba[i] != 0) return true;
  }
  return false;
}

// The multiplication is meant to wrap around at 64 bits, which is well defined for unsigned
// integers.
uint64_t ContentHash(const std::vector<uint8_t>& bytes) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// The parameter is the side of the square icon in pixels.
class GameIconsTest : public ::testing::TestWithParam<int> {};

TEST_P(GameIconsTest, EveryIconIsRegisteredVisibleWithClearCorners) {
  const int size = GetParam();
  SpriteLibrary library;
  RegisterGameIcons(library, size);
  for (std::string_view name : IconNames()) {
    const Sprite* sprite = library.Find(name);
    // Stops the test here when a name is missing, since the sprite is dereferenced next.
    ASSERT_NE(sprite, nullptr) << name;
    const Bitmap& bitmap = sprite->bitmap;
    ASSERT_EQ(bitmap.width, size) << name;
    ASSERT_EQ(bitmap.height, size) << name;
    // Checked before any pixel is read: at size 24 this is 24 * 24 * 4 = 2304 bytes.
    ASSERT_EQ(bitmap.rgba.size(), static_cast<size_t>(size * size * 4)) << name;
    EXPECT_TRUE(AnyVisible(bitmap)) << name;
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(bitmap.pixel(x, y)[3], 0) << name << " corner " << x << "," << y;
    }
  }
  // Every listed name was found above, so equal counts mean the library holds nothing beyond the
  // list.
  EXPECT_EQ(library.all().size(), IconNames().size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameIconsTest, ::testing::Values(24, 64, 128));

TEST(GameIconsNamesTest, ListsTheExpectedNamesOnce) {
  const auto names = IconNames();
  using NameSet = std::set<std::string, std::less<>>;
  const NameSet unique(names.begin(), names.end());
  // A set drops duplicates, so a name listed twice would make it smaller than the list.
  EXPECT_EQ(unique.size(), names.size());
  EXPECT_EQ(unique, NameSet(kExpectedNames.begin(), kExpectedNames.end()));
}

TEST(GameIconsNamesTest, ArrowNamesFollowTheDirectionOrder) {
  // Relies on the 13 arrows being the last entries of kExpectedNames, in direction order: 0 is
  // "arrow_ToForward" and 12 is "arrow_ToLeftFromUpCircle". A new name has to go in before them.
  const std::vector<std::string> arrows(kExpectedNames.end() - 13, kExpectedNames.end());
  for (int direction = 0; direction < 13; ++direction) {
    EXPECT_EQ(ArrowIconName(direction), arrows[static_cast<size_t>(direction)]);
  }
  // The valid range is 0 to 12, so these are the nearest values outside it on either side.
  EXPECT_THROW((void)ArrowIconName(-1), std::out_of_range);
  EXPECT_THROW((void)ArrowIconName(13), std::out_of_range);
}

TEST(GameIconsPaintingTest, IsDeterministicAndEveryIconDiffers) {
  SpriteLibrary first;
  SpriteLibrary second;
  RegisterGameIcons(first, 48);
  RegisterGameIcons(second, 48);
  std::map<uint64_t, std::string_view> seen;  // by content hash
  for (std::string_view name : IconNames()) {
    const std::vector<uint8_t>& bytes = first.Find(name)->bitmap.rgba;
    EXPECT_EQ(bytes, second.Find(name)->bitmap.rgba) << name;
    EXPECT_EQ(bytes, RenderIcon(name, 48).rgba) << name;
    // emplace does not overwrite: if the hash is already present, added is false and the iterator
    // points at the earlier icon.
    const auto [it, added] = seen.emplace(ContentHash(bytes), name);
    // The one permitted pair of equal pictures. It is recognised only when "emoji_love" comes
    // first in IconNames.
    const bool alias = name == "emoji_heart_eyes" && it->second == "emoji_love";
    // An equal hash alone is no failure. The bytes are compared as well, so two different icons
    // that happen to share a hash still pass.
    EXPECT_TRUE(added || alias || bytes != first.Find(it->second)->bitmap.rgba)
        << name << " looks exactly like " << it->second;
  }
}

TEST(GameIconsPaintingTest, IconsArePaintedOnlyWhenFirstLookedUp) {
  SpriteLibrary library;
  RegisterGameIcons(library, 32);
  // Looks through all() because Find would paint the icon and spoil the check.
  for (std::string_view name : IconNames())
    EXPECT_TRUE(library.all().at(std::string(name)).bitmap.empty()) << name;
  EXPECT_EQ(library.Find("coin")->bitmap.rgba, RenderIcon("coin", 32).rgba);
  EXPECT_TRUE(library.all().at("diamond").bitmap.empty()) << "looking one up paints only that one";
}

TEST(GameIconsPaintingTest, ParticlesAreWhiteSoTheyTakeTheTint) {
  for (const char* name :
       {"confetti_rect", "confetti_circle", "confetti_triangle", "soft_dot", "panel_rounded"}) {
    const Bitmap bitmap = RenderIcon(name, 64);
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
      // The colour of a fully transparent pixel is never seen, so it may be anything.
      if (bitmap.rgba[i + 3] == 0) continue;
      // Tinting multiplies the colours, so only pure white comes out as exactly the tint. Soft
      // edges must therefore be made with alpha, not with grey.
      ASSERT_EQ(bitmap.rgba[i], 255) << name;
      ASSERT_EQ(bitmap.rgba[i + 1], 255) << name;
      ASSERT_EQ(bitmap.rgba[i + 2], 255) << name;
    }
  }
}

TEST(GameIconsPaintingTest, BadRequestsFailClearlyAndReplaceNothing) {
  SpriteLibrary library;
  library.Set("coin", Bitmap(2, 2));
  // The size must be rejected before the library is touched, as the two checks below confirm.
  EXPECT_THROW(RegisterGameIcons(library, 0), std::invalid_argument);
  EXPECT_EQ(library.all().size(), 1u);
  EXPECT_EQ(library.Find("coin")->bitmap.width, 2);
  EXPECT_THROW((void)RenderIcon("no_such_icon", 64), std::invalid_argument);
}

}  // namespace
}  // namespace gw::icons

namespace gw::icons {
namespace {

// Luminance of the pixel drawn over a white roof, 0 (black) to 1 (white).
float OverWhite(const uint8_t* p) {
  // Each channel is blended as alpha * colour + (1 - alpha), the last part being the white behind.
  // The weights add up to 1, so a clear pixel gives 1, opaque black gives 0, and black at alpha
  // 128 gives about 0.5.
  const float a = static_cast<float>(p[3]) / 255.f;
  float lum = 0.f;
  for (int c = 0; c < 3; ++c) {
    const float over = a * static_cast<float>(p[c]) / 255.f + (1.f - a);
    lum += over * (c == 0 ? 0.2126f : c == 1 ? 0.7152f : 0.0722f);
  }
  return lum;
}

// On a white roof the white arrow is only seen through its dark rim: at the size it takes on screen, no
// bright pixel of the arrow may lie within two pixels of the bare roof around it.
TEST(GameIconsArrowTest, EveryArrowKeepsADarkRimOnAWhiteRoof) {
  constexpr int kOnScreen = 32;
  constexpr int kRim = 2;
  SpriteLibrary library;
  RegisterGameIcons(library, kOnScreen);
  for (int direction = 0; direction < 13; ++direction) {
    const Bitmap& bitmap = library.Find(ArrowIconName(direction))->bitmap;
    // Counts bright arrow pixels that have bare roof too close to them.
    int thin = 0;
    for (int y = 0; y < kOnScreen; ++y) {
      for (int x = 0; x < kOnScreen; ++x) {
        const uint8_t* p = bitmap.pixel(x, y);
        // The body needs an alpha of at least 230 of 255 and a luminance of at least 0.75. The
        // luminance test alone would not do, since a clear pixel over white also reads as 1.
        if (p[3] < 230 || OverWhite(p) < 0.75f) continue;  // not the arrow's white body
        bool nearRoof = false;
        // Scans a square of 5 by 5 pixels around this one and stops at the first bare pixel.
        for (int dy = -kRim; dy <= kRim && !nearRoof; ++dy) {
          for (int dx = -kRim; dx <= kRim && !nearRoof; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Positions outside the bitmap are skipped, so the picture's edge by itself does not
            // count as roof.
            if (nx < 0 || ny < 0 || nx >= kOnScreen || ny >= kOnScreen) continue;
            // An alpha below 25, about a tenth, counts as bare roof. Anything denser counts as
            // covered.
            nearRoof = bitmap.pixel(nx, ny)[3] < 25;
          }
        }
        // The bool adds 1 or 0, so a pixel is counted once however many bare neighbours it has.
        thin += nearRoof;
      }
    }
    EXPECT_EQ(thin, 0) << ArrowIconName(direction);
  }
}

}  // namespace
}  // namespace gw::icons
