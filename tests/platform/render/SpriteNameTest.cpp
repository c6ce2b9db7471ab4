// Sprite names as quads keep them: one kept copy per name, equal names are the same handle, and the
// text stays readable after the string it was made from is gone.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/SpriteName.h"

namespace gw::testing {
namespace {

TEST(SpriteNameTest, EqualNamesShareOneKeptCopyThatOutlivesTheirSource) {
  SpriteName fromTemporary;
  {
    std::string source = "emoji_heart_eyes_beyond_the_small_buffer";
    fromTemporary = SpriteName(source);
    source.assign(source.size(), 'x');
  }
  const SpriteName again("emoji_heart_eyes_beyond_the_small_buffer");
  EXPECT_EQ(fromTemporary, again);
  EXPECT_EQ(&fromTemporary.str(), &again.str());
  EXPECT_EQ(fromTemporary, "emoji_heart_eyes_beyond_the_small_buffer");
  EXPECT_FALSE(fromTemporary == SpriteName("emoji_heart_eyes"));
}

TEST(SpriteNameTest, EmptyMeansPlainColour) {
  const SpriteName none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none, SpriteName(""));
  EXPECT_EQ(none, "");
  EXPECT_EQ(none.str(), std::string());
  EXPECT_TRUE(SpriteName(static_cast<const char*>(nullptr)).empty());
  EXPECT_FALSE(SpriteName("x").empty());
}

}  // namespace
}  // namespace gw::testing
