/*
 * Checks how a TextLabel turns its text into a picture held in the SpriteLibrary and drawn as one
 * quad. Tests change the label, call Draw and then look at the picture's version, its size or the
 * quads. A higher version means the text was rasterised again. Rasterising and font paths are
 * global settings, so tests that change them put them back.
 */
#include <filesystem>

#include "UiTestSupport.h"
#include "platform/log/Debug.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/TextLabel.h"
#include "support/TempFolder.h"

namespace gw::testing {
namespace {

class TextLabelTest : public UiTest {
 protected:
  TextLabelTest() {
    // The base constructor has just switched rasterising off, so this has to come after it.
    TextRasterizer::SetEnabled(true);
    // At half scale, 600 by 200 canvas units give a rect of 300 by 100 pixels.
    RectTransform& rt = MakeElement(MakeCanvas().transform(), "Title", {}, {0.5f, 0.5f}, {}, {600, 200});
    label = &rt.gameObject().AddComponent<TextLabel>();
    label->SetText("Level 1");
  }

  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, which a skip in the constructor could
    // not do.
    if (!std::filesystem::exists(TextRasterizer::fontPath(false)))
      GTEST_SKIP() << "DejaVu Sans is not installed";
  }

  // The picture's version, or 0 without one.
  uint64_t Version() const {
    const Sprite* sprite = SpriteLibrary::Instance().Find(label->spriteName());
    return sprite ? sprite->version : 0;
  }

  TextLabel* label;
};

TEST_F(TextLabelTest, RasterisesOnlyWhenThePictureWouldChange) {
  Draw();
  const uint64_t first = Version();
  ASSERT_NE(first, 0u);
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_EQ(list.quads[0].sprite, label->spriteName());

  Draw();
  // Colour travels with the quad and scale with the transform, so neither needs a new picture.
  label->color = Color::red();
  label->transform().SetLocalScale({2.f, 2.f, 1.f});
  Draw();
  EXPECT_EQ(Version(), first);
  EXPECT_EQ(list.quads[0].color, Color::red());

  label->SetText("Level 1");
  Draw();
  EXPECT_EQ(Version(), first);

  label->SetText("Level 2");
  Draw();
  const uint64_t second = Version();
  EXPECT_GT(second, first);
  // A plain field with no setter, so the change has to be noticed at the next Draw.
  label->fontSize = 48.f;
  Draw();
  EXPECT_GT(Version(), second);
}

TEST_F(TextLabelTest, PictureIsSizedByTheCanvasAndPlacedByTheAlignment) {
  label->fontSize = 40.f;
  label->alignment = TextAnchor::UpperLeft;
  Draw();
  ASSERT_EQ(list.quads.size(), 1u);
  const Rect element = label->GetComponent<RectTransform>()->screenRect();
  const Rect text = list.quads[0].rect;
  EXPECT_NEAR(text.x, element.x, 0.01f);
  EXPECT_NEAR(text.y, element.y, 0.01f);
  // 40 units at half scale is a 20-pixel font: lines of text about that tall.
  EXPECT_GT(text.height, 15.f);
  EXPECT_LT(text.height, 35.f);
  EXPECT_EQ(text.size(), label->rasterSize());

  label->alignment = TextAnchor::LowerRight;
  Draw();
  EXPECT_NEAR(list.quads[0].rect.xMax(), element.xMax(), 0.01f);
  EXPECT_NEAR(list.quads[0].rect.yMax(), element.yMax(), 0.01f);
}

TEST_F(TextLabelTest, LongTextWrapsAtTheRectWidth) {
  label->SetText("a rather long line of words that cannot fit on one line of this label");
  Draw();
  const Vector2 wrapped = label->rasterSize();
  label->wrapping = false;
  Draw();
  const Vector2 single = label->rasterSize();
  // 300 pixels is the label's width, 600 units at half scale.
  EXPECT_LE(wrapped.x, 300.f);
  EXPECT_GT(single.x, 300.f);
  EXPECT_GT(wrapped.y, single.y);
}

TEST_F(TextLabelTest, EmptyTextAndHeadlessRunsMakeNoPicture) {
  label->SetText("");
  Draw();
  EXPECT_TRUE(list.quads.empty());
  EXPECT_EQ(Version(), 0u);

  TextRasterizer::SetEnabled(false);
  label->SetText("Moves: 5");
  Draw();
  EXPECT_TRUE(list.quads.empty());
  EXPECT_EQ(label->text(), "Moves: 5");
  // The text was set while rasterising was off; the next Draw must make its picture without
  // another SetText.
  TextRasterizer::SetEnabled(true);
  Draw();
  EXPECT_EQ(list.quads.size(), 1u);
}

TEST_F(TextLabelTest, MissingFontIsReportedOnceAndDrawsNothing) {
  // Each font path is reported once per run, so repeated runs of this test need fresh names.
  const std::string missing = UniquePath("no-font", ".ttf").string();
  // The paths outlive this test, so they are saved here and restored below. Use no ASSERT in
  // between, since it would return early and leave later tests without a font.
  const std::string regular = TextRasterizer::fontPath(false);
  const std::string bold = TextRasterizer::fontPath(true);
  LogCapture log;
  TextRasterizer::SetFontPaths(missing, missing);
  // A second label and a second Draw with new text give the missing font several chances to be
  // reported, yet one log line is expected.
  RectTransform& other = MakeElement(label->transform(), "Other", {}, {0.5f, 0.5f}, {}, {100, 100});
  other.gameObject().AddComponent<TextLabel>().SetText("Gold");
  Draw();
  label->SetText("Level 9");
  Draw();
  EXPECT_TRUE(list.quads.empty());
  EXPECT_EQ(log.Count(missing), 1);
  TextRasterizer::SetFontPaths(regular, bold);
  Draw();
  // Both labels recover by themselves once the font paths are valid again.
  EXPECT_EQ(list.quads.size(), 2u);
}

TEST_F(TextLabelTest, DestroyingTheLabelReleasesItsPicture) {
  Draw();
  ASSERT_NE(Version(), 0u);
  // Copied first, because the label can't be asked for its name once it is destroyed.
  const std::string name = label->spriteName();
  DestroyImmediate(label->gameObject());
  EXPECT_FALSE(SpriteLibrary::Instance().Contains(name));
}

}  // namespace
}  // namespace gw::testing
