/*
 * Checks the quads that images turn into: their rects, sprite coordinates, colours and order. Most
 * tests put one bar of known size on a canvas, change its image settings, call Draw and compare
 * the list with pixel values worked out by hand. Sprite coordinates run from 0 to 1 with v going
 * down, like the pixel rects. The last test drives the list writer by itself, without a canvas.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawListWriter.h"

namespace gw::testing {
namespace {

// A 200x100-unit bar in the middle of the window: 100x50 pixels at (220, 455).
constexpr Rect kBar{220.f, 455.f, 100.f, 50.f};

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  Rect rect;
  Rect uv;
};

// QuarterFromRight keeps 25 of the 100 pixels, so it starts at 220 + 75 = 295 and shows u from
// 0.75 to 1. The sprite is cut along with the rect, not squeezed into it. An amount above 1 counts
// as 1.
const FillCase kFillCases[] = {
    {"QuarterFromLeft",
     FillMethod::Horizontal,
     Image::kOriginLeft,
     0.25f,
     {220, 455, 25, 50},
     {0, 0, 0.25f, 1}},
    {"QuarterFromRight",
     FillMethod::Horizontal,
     Image::kOriginRight,
     0.25f,
     {295, 455, 25, 50},
     {0.75f, 0, 0.25f, 1}},
    {"HalfFromBottom",
     FillMethod::Vertical,
     Image::kOriginBottom,
     0.5f,
     {220, 480, 100, 25},
     {0, 0.5f, 1, 0.5f}},
    {"HalfFromTop", FillMethod::Vertical, Image::kOriginTop, 0.5f, {220, 455, 100, 25}, {0, 0, 1, 0.5f}},
    {"Full", FillMethod::Horizontal, Image::kOriginLeft, 1.f, kBar, {0, 0, 1, 1}},
    {"OverfullIsFull", FillMethod::Vertical, Image::kOriginBottom, 1.5f, kBar, {0, 0, 1, 1}},
};

class DrawListTest : public UiTest {
 protected:
  Image& MakeBar(Transform& parent) {
    RectTransform& rt = MakeElement(parent, "Bar", {}, {0.5f, 0.5f}, {}, {200, 100});
    Image& image = rt.gameObject().AddComponent<Image>();
    image.sprite = "bar";
    return image;
  }
};

class FillTest : public DrawListTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FilledImageShowsItsShare) {
  const FillCase& c = GetParam();
  Image& bar = MakeBar(MakeCanvas().transform());
  bar.type = ImageType::Filled;
  bar.fillMethod = c.method;
  bar.fillOrigin = c.origin;
  bar.fillAmount = c.amount;
  Draw();
  ASSERT_EQ(list.quads.size(), 1u);
  ExpectRectNear(list.quads[0].rect, c.rect);
  ExpectRectNear(list.quads[0].uv, c.uv, 1e-5f);
  EXPECT_EQ(list.quads[0].sprite, "bar");
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTest, ::testing::ValuesIn(kFillCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DrawListTest, EmptyFillDrawsNothingAndSimpleImagesIgnoreTheAmount) {
  Image& bar = MakeBar(MakeCanvas().transform());
  bar.fillAmount = 0.f;
  Draw();
  ASSERT_EQ(list.quads.size(), 1u);
  ExpectRectNear(list.quads[0].rect, kBar);
  // The amount is still 0 from above; it takes effect once the type is Filled.
  bar.type = ImageType::Filled;
  Draw();
  EXPECT_TRUE(list.quads.empty());
}

// A half clock sweep from the top, clockwise, covers the right half and nothing left of the centre.
TEST_F(DrawListTest, RadialFillSweepsFromItsOrigin) {
  Image& dial = MakeBar(MakeCanvas().transform());
  dial.type = ImageType::Filled;
  dial.fillMethod = FillMethod::Radial360;
  dial.fillOrigin = 2;
  dial.fillAmount = 0.5f;
  Draw();
  ASSERT_FALSE(list.quads.empty());
  // The sweep may be cut into any number of quads, so the test checks bounds and total area: half
  // of 100x50 is 2500.
  float area = 0.f;
  for (const Quad2D& q : list.quads) {
    EXPECT_GE(q.rect.x, kBar.center().x - 0.01f);
    EXPECT_LE(q.rect.xMax(), kBar.xMax() + 0.01f);
    // u must follow the quad's place in the bar: one starting at x 295 has to start at u 0.75.
    EXPECT_NEAR(q.uv.x, (q.rect.x - kBar.x) / kBar.width, 1e-4f);
    area += q.rect.width * q.rect.height;
  }
  EXPECT_NEAR(area, kBar.width * kBar.height / 2.f, 1.f);
}

// The bar is 0.5 pixels per unit: 40-unit corners are 20 pixels and show the outer quarter of the sprite.
TEST_F(DrawListTest, SlicedImageKeepsItsCornersAndStretchesItsMiddle) {
  Image& bar = MakeBar(MakeCanvas().transform());
  bar.type = ImageType::Sliced;
  bar.sliceCornerSize = 40.f;
  Draw();
  // Quads come row by row from the top left, so 4 is the middle and 8 the bottom right corner. The
  // middle is what the 20-pixel corners leave: 60x10.
  ASSERT_EQ(list.quads.size(), 9u);
  ExpectRectNear(list.quads[0].rect, {220, 455, 20, 20});
  ExpectRectNear(list.quads[0].uv, {0, 0, 0.25f, 0.25f}, 1e-5f);
  ExpectRectNear(list.quads[4].rect, {240, 475, 60, 10});
  ExpectRectNear(list.quads[4].uv, {0.25f, 0.25f, 0.5f, 0.5f}, 1e-5f);
  ExpectRectNear(list.quads[8].rect, {300, 485, 20, 20});
  ExpectRectNear(list.quads[8].uv, {0.75f, 0.75f, 0.25f, 0.25f}, 1e-5f);
  float area = 0.f;
  for (const Quad2D& q : list.quads) area += q.rect.width * q.rect.height;
  // Together with the rects above, the sum shows that the nine pieces neither overlap nor leave
  // gaps.
  EXPECT_NEAR(area, kBar.width * kBar.height, 0.01f);

  // Corners larger than the rect allows meet in the middle: no edges, no centre.
  bar.sliceCornerSize = 400.f;
  Draw();
  // 400 units would be 200 pixels, so the corners are held to half the bar, 50x25, and the last
  // one starts at its centre.
  ASSERT_EQ(list.quads.size(), 4u);
  ExpectRectNear(list.quads[3].rect, {270, 480, 50, 25});
}

TEST_F(DrawListTest, SlicedImageIsCutByItsFillAmount) {
  Image& bar = MakeBar(MakeCanvas().transform());
  bar.type = ImageType::Sliced;
  bar.sliceCornerSize = 40.f;
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillAmount = 0.1f;
  Draw();
  // A tenth of the bar is 10 pixels, half of the 20-pixel corner column, so u ends at 0.125
  // instead of 0.25. The column's three rows give the three quads.
  ASSERT_EQ(list.quads.size(), 3u) << "only the left column, half of its corners";
  ExpectRectNear(list.quads[0].rect, {220, 455, 10, 20});
  ExpectRectNear(list.quads[0].uv, {0, 0, 0.125f, 0.25f}, 1e-5f);
  bar.fillMethod = FillMethod::Vertical;
  bar.fillOrigin = Image::kOriginBottom;
  bar.fillAmount = 0.5f;
  Draw();
  // The cut is at y 480. The middle row spans 475 to 485 and keeps its lower 5 pixels, with v from
  // 0.5 to 0.75; the bottom row stays whole.
  ASSERT_EQ(list.quads.size(), 6u) << "the bottom row and the lower half of the middle one";
  ExpectRectNear(list.quads[0].rect, {220, 480, 20, 5});
  ExpectRectNear(list.quads[0].uv, {0, 0.5f, 0.25f, 0.25f}, 1e-5f);
  bar.fillAmount = 0.f;
  Draw();
  EXPECT_TRUE(list.quads.empty());
}

TEST_F(DrawListTest, GroupsMultiplyAlphaAndChildrenDrawAfterParents) {
  // Created first but sorted higher, so the order of the quads can't come from the order of
  // creation.
  Canvas& top = MakeCanvas("Top");
  top.sortingOrder = 5;
  Canvas& bottom = MakeCanvas("Bottom");
  Image& panel = MakeImage(top.transform(), "Panel");
  panel.color = {1.f, 0.f, 0.f, 0.8f};
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& child = MakeImage(panel.transform(), "Child", 20.f);
  child.sprite = "child";
  Image& under = MakeImage(bottom.transform(), "Under");
  under.sprite = "under";
  Image& hidden = MakeImage(top.transform(), "Hidden");
  hidden.color.a = 0.f;
  Draw();
  ASSERT_EQ(list.quads.size(), 3u);
  EXPECT_EQ(list.quads[0].sprite, "under");
  // The group's 0.5 times the panel's own 0.8 gives 0.4. The child takes the group's 0.5 but not
  // the panel's 0.8.
  EXPECT_EQ(list.quads[1].color, Color(1.f, 0.f, 0.f, 0.4f));
  EXPECT_EQ(list.quads[2].sprite, "child");
  EXPECT_FLOAT_EQ(list.quads[2].color.a, 0.5f);
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  SpriteLibrary::Instance().Set("wide", Bitmap(40, 10));
  Image& bar = MakeBar(MakeCanvas().transform());
  bar.sprite = "wide";
  bar.preserveAspect = true;
  Draw();
  ASSERT_EQ(list.quads.size(), 1u);
  // The sprite is 4:1 and the bar 2:1, so the width decides: 100x25, centred at 455 + 12.5 =
  // 467.5.
  ExpectRectNear(list.quads[0].rect, {220, 467.5f, 100, 25});
  // The library is shared through Instance, so the sprite is taken out again for the tests that
  // follow.
  SpriteLibrary::Instance().Remove("wide");
}

// Frames of changing length reuse one list: each frame's list holds exactly what
// it drew, nothing of an earlier frame's quads showing through.
TEST(DrawListWriterTest, ShorterAndLongerFramesListExactlyWhatTheyDrew) {
  DrawList2D list;
  const auto frame = [&](const std::vector<std::string>& sprites) {
    // The writer lives for one frame and is gone before the list is read; the list stays, with the
    // earlier quads still to be replaced.
    DrawListWriter out(list);
    for (size_t i = 0; i < sprites.size(); ++i) {
      out.Add({static_cast<float>(i), 0, 1, 1}, {0, 0, 1, 1}, Color::white(), sprites[i]);
    }
  };
  frame({"a_sprite_name_beyond_sso_0", "a_sprite_name_beyond_sso_1", "a_sprite_name_beyond_sso_2"});
  frame({"first"});
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_EQ(list.quads[0].sprite, "first");
  // The last two places held long names two frames ago; an empty name and a new long one must both
  // replace them.
  frame({"x", "", "a_sprite_name_beyond_sso_9"});
  ASSERT_EQ(list.quads.size(), 3u);
  EXPECT_EQ(list.quads[0].sprite, "x");
  EXPECT_EQ(list.quads[1].sprite, "");
  EXPECT_EQ(list.quads[2].sprite, "a_sprite_name_beyond_sso_9");
  EXPECT_EQ(list.quads[2].rect.x, 2.f);
  frame({});
  EXPECT_TRUE(list.quads.empty());
}

}  // namespace
}  // namespace gw::testing
