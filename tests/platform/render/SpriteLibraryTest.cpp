/*
 * Checks a library that keeps pictures under names, given either as finished bitmaps through Set
 * or as painter functions through SetLazy, which run on the first Find. The counting painters
 * write to a local of the test, which shows when painting happened. Version numbers are compared
 * across replacements, since a new picture under an old name must get a higher one.
 */
#include "platform/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace gw {
namespace {

Bitmap Filled(int width, int height) {
  Bitmap bitmap(width, height);
  bitmap.rgba.assign(bitmap.rgba.size(), 200);
  return bitmap;
}

// Paints a filled picture, counting its runs in `paints`.
std::function<Bitmap()> CountingPainter(int& paints, int width, int height) {
  // The counter is captured by reference, so it must outlive the painter.
  return [&paints, width, height] {
    ++paints;
    return Filled(width, height);
  };
}

TEST(SpriteLibraryTest, LazyPicturesArePaintedOnceOnTheirFirstLookup) {
  SpriteLibrary library;
  int paints = 0;
  library.SetLazy("icon", CountingPainter(paints, 4, 2));
  EXPECT_TRUE(library.Contains("icon"));
  EXPECT_EQ(paints, 0) << "registering and asking paint nothing";
  const Sprite* sprite = library.Find("icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->bitmap.width, 4);
  EXPECT_EQ(sprite->bitmap.height, 2);
  EXPECT_EQ(library.Find("icon"), sprite);
  EXPECT_EQ(paints, 1);
}

TEST(SpriteLibraryTest, ReplacingBumpsTheVersionAndDropsAPendingPainter) {
  SpriteLibrary library;
  int paints = 0;
  library.SetLazy("icon", CountingPainter(paints, 4, 4));
  // Read through all() because Find would run the painter.
  const uint64_t lazyVersion = library.all().at("icon").version;
  library.Set("icon", Filled(2, 2));
  EXPECT_GT(library.Find("icon")->version, lazyVersion);
  EXPECT_EQ(library.Find("icon")->bitmap.width, 2);
  EXPECT_EQ(paints, 0);

  const uint64_t setVersion = library.Find("icon")->version;
  library.SetLazy("icon", [] { return Filled(8, 8); });
  EXPECT_EQ(library.Find("icon")->bitmap.width, 8);
  EXPECT_GT(library.Find("icon")->version, setVersion);
}

TEST(SpriteLibraryTest, APainterThatFailsLeavesAnEmptyPictureAndIsNotRetried) {
  SpriteLibrary library;
  int paints = 0;
  library.SetLazy("broken", [&paints]() -> Bitmap {
    ++paints;
    throw std::runtime_error("no paint");
  });
  // The first lookup passes the exception on but uses up the painter, so the second returns the
  // stored sprite with an empty bitmap.
  EXPECT_THROW((void)library.Find("broken"), std::runtime_error);
  const Sprite* sprite = library.Find("broken");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->bitmap.empty());
  EXPECT_EQ(paints, 1);
}

}  // namespace
}  // namespace gw
