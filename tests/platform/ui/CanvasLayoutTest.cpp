/*
 * Checks where anchors, pivot, position and size put a UI element on screen. A table of cases runs
 * through two tests, one that sets the window size before building the canvas and one that resizes
 * after a first draw; both must end at the same pixels. The remaining tests cover nesting, moves
 * made through the transform, anchor changes, copies and a canvas placed in the world. Layout
 * values are in canvas units with y up, while screen rects are in pixels with y down.
 */
#include "UiTestSupport.h"
#include "platform/render/Camera.h"

namespace gw::testing {
namespace {

struct LayoutCase {
  const char* name;
  int width;
  int height;
  float match;
  Anchors anchors;
  Vector2 pivot;
  Vector2 position;
  Vector2 size;
  Rect expected;  // pixels, top-left origin
};

// Reference 1080x1920. At 540x960 the scale is 0.5 either way; at 1080x1600 it is 1 when matching the
// width and 1600/1920 when matching the height (the canvas is then 1296 units wide).
constexpr float kS = 1600.f / 1920.f;
// TopRightSmall, traced: the scale is 0.5, so the offset (-20, -30) is 10 pixels left and 15 down
// from the top right corner, and the size is 100x50. The pivot (1, 1) is the element's own top
// right, so its right edge is at 530, its left at 430 and its top at 15. On a stretched axis the
// size is added to the anchor span: WideBandHeightMatch is 1296 - 40 = 1256 units wide.
const LayoutCase kLayoutCases[] = {
    {"StretchSmall", 540, 960, 0.f, {{0, 0}, {1, 1}}, {0.5f, 0.5f}, {}, {}, {0, 0, 540, 960}},
    {"StretchTall", 1080, 1600, 1.f, {{0, 0}, {1, 1}}, {0.5f, 0.5f}, {}, {}, {0, 0, 1080, 1600}},
    {"TopRightSmall", 540, 960, 0.f, {{1, 1}, {1, 1}}, {1, 1}, {-20, -30}, {200, 100}, {430, 15, 100, 50}},
    {"TopRightWidthMatch",
     1080,
     1600,
     0.f,
     {{1, 1}, {1, 1}},
     {1, 1},
     {-20, -30},
     {200, 100},
     {860, 30, 200, 100}},
    {"TopRightHeightMatch",
     1080,
     1600,
     1.f,
     {{1, 1}, {1, 1}},
     {1, 1},
     {-20, -30},
     {200, 100},
     {1080 - 220 * kS, 30 * kS, 200 * kS, 100 * kS}},
    {"BottomLeftSmall", 540, 960, 0.f, {{0, 0}, {0, 0}}, {0, 0}, {10, 10}, {100, 50}, {5, 930, 50, 25}},
    {"BottomLeftHeightMatch",
     1080,
     1600,
     1.f,
     {{0, 0}, {0, 0}},
     {0, 0},
     {10, 10},
     {100, 50},
     {10 * kS, 1600 - 60 * kS, 100 * kS, 50 * kS}},
    {"WideBandSmall",
     540,
     960,
     0.f,
     {{0, 0.5f}, {1, 0.5f}},
     {0.5f, 0.5f},
     {0, 100},
     {-40, 80},
     {10, 410, 520, 40}},
    {"WideBandHeightMatch",
     1080,
     1600,
     1.f,
     {{0, 0.5f}, {1, 0.5f}},
     {0.5f, 0.5f},
     {0, 100},
     {-40, 80},
     {20 * kS, 800 - 140 * kS, 1256 * kS, 80 * kS}},
};

class CanvasLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CanvasLayoutTest, ElementLandsWhereItsAnchorsPutIt) {
  const LayoutCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  Canvas& canvas = MakeCanvas("Canvas", c.match);
  RectTransform& rt = MakeElement(canvas.transform(), "Element", c.anchors, c.pivot, c.position, c.size);
  Draw();
  ExpectRectNear(rt.screenRect(), c.expected);
  EXPECT_EQ(rt.anchoredPosition(), c.position);
}

// Built for the small window first: a resize must keep anchored positions and move the transforms.
TEST_P(CanvasLayoutTest, ResizedWindowKeepsTheAnchoredPosition) {
  const LayoutCase& c = GetParam();
  Canvas& canvas = MakeCanvas("Canvas", c.match);
  RectTransform& rt = MakeElement(canvas.transform(), "Element", c.anchors, c.pivot, c.position, c.size);
  Image& image = rt.gameObject().AddComponent<Image>();
  // This draw lays the element out for the first window size, so the next one has an old layout to
  // replace.
  Draw();
  Screen::SetSize(c.width, c.height);
  Draw();
  ASSERT_EQ(list.quads.size(), 1u);
  ExpectRectNear(list.quads[0].rect, c.expected);
  EXPECT_EQ(rt.anchoredPosition(), c.position);
  // Adding the Image must keep the object's transform, or rt would no longer be the one that is
  // drawn.
  EXPECT_EQ(&image.transform(), &rt.transform());
}

INSTANTIATE_TEST_SUITE_P(Layouts, CanvasLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& param) { return std::string(param.param.name); });

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, ChildrenAreLaidOutInTheirParentsRect) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel =
      MakeElement(canvas.transform(), "Panel", {{0, 0}, {1, 1}}, {0.5f, 0.5f}, {}, {-100, -100});
  RectTransform& corner = MakeElement(panel.transform(), "Corner", {{0, 1}, {0, 1}}, {0, 1}, {}, {10, 10});
  // The panel is 1080 - 100 by 1920 - 100 units, measured from its centre pivot. Its edges are 50
  // units inside the canvas, so the corner element starts 25 pixels in.
  ExpectRectNear(panel.rect(), {-490, -910, 980, 1820});
  ExpectRectNear(corner.screenRect(), {25, 25, 5, 5});
}

// Tweens and handlers place UI objects by world position, which on an overlay canvas is in pixels.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeElement(canvas.transform(), "Icon", {}, {0.5f, 0.5f}, {}, {100, 100});
  rt.transform().SetPosition({100.f, 200.f, 0.f});
  Draw();
  // The anchor is the window centre (270, 480): (100 - 270) / 0.5 = -340 and (200 - 480) / 0.5 =
  // -560. World y counts up, so the rect's top is 960 - 200 - 25 = 735.
  EXPECT_EQ(rt.anchoredPosition(), Vector2(-340.f, -560.f));
  ExpectRectNear(rt.screenRect(), {75, 735, 50, 50});
  EXPECT_EQ(rt.transform().position(), Vector3(100.f, 200.f, 0.f));

  rt.SetAnchoredPosition({0.f, 0.f});
  // Read without a draw in between: setting the anchored position moves the transform at once.
  EXPECT_EQ(rt.transform().position(), Vector3(270.f, 480.f, 0.f));
}

TEST_F(RectTransformTest, ChangingAnchorsKeepsTheAnchoredPositionAndSizeWithAnchorsFillsTheParent) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeElement(canvas.transform(), "Bar", {}, {0.5f, 0.5f}, {10, 0}, {100, 100});
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  EXPECT_EQ(rt.anchoredPosition(), Vector2(10, 0));
  // The local position is measured from the parent's centre, so the bottom left anchor is at
  // (-540, -960) and the kept offset of 10 gives -530.
  EXPECT_EQ(rt.transform().localPosition(), Vector3(-530.f, -960.f, 0.f));
  rt.SetAnchorMax({1, 0});
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500.f);
  EXPECT_FLOAT_EQ(rt.rect().width, 500.f);
  EXPECT_FLOAT_EQ(rt.sizeDelta().x, 500.f - 1080.f);
}

TEST_F(RectTransformTest, CopiesUnderAnotherParentKeepTheirAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& left = MakeElement(canvas.transform(), "Left", {{0, 0}, {0, 1}}, {0, 0.5f}, {}, {300, 0});
  RectTransform& right = MakeElement(canvas.transform(), "Right", {{1, 0}, {1, 1}}, {1, 0.5f}, {}, {300, 0});
  RectTransform& icon = MakeElement(left.transform(), "Icon", {}, {0.5f, 0.5f}, {5, 6}, {10, 10});
  GameObject& copy = Instantiate(icon.gameObject(), &right.transform());
  auto* copied = copy.GetComponent<RectTransform>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->anchoredPosition(), Vector2(5, 6));
  // The right panel's centre is 75 pixels in from the window's right edge. The offset (5, 6) adds
  // 2.5 across and 3 up, and half the icon's 5 pixels comes off both axes.
  ExpectRectNear(copied->screenRect(), {540 - 75 - 2.5f + 2.5f, 480 - 3 - 2.5f, 5, 5});
}

TEST_F(RectTransformTest, WorldSpaceCanvasIsProjectedThroughTheMainCamera) {
  GameObject& cameraObject = MakeMainCamera().gameObject();

  GameObject& bubble = GameObject::Create("Bubble");
  bubble.transform().SetPosition({1.f, 2.f, 0.f});
  RectTransform& root = bubble.AddComponent<RectTransform>();
  root.SetSizeDelta({2.f, 1.f});
  Canvas& canvas = bubble.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::WorldSpace;
  bubble.AddComponent<Image>();
  Draw();

  // 96 pixels per unit (960 pixels over 10 units); the bubble's centre is at (1, 2).
  ASSERT_EQ(list.quads.size(), 1u);
  // The centre is at pixel (366, 288) and the bubble is 2x1 units, so its top left is at (270,
  // 240).
  ExpectRectNear(list.quads[0].rect, {270 + 96 - 96, 480 - 192 - 48, 192, 96});
  EXPECT_EQ(bubble.transform().position(), Vector3(1.f, 2.f, 0.f));

  cameraObject.transform().SetPosition({0.f, 0.f, 10.f});  // now the bubble is behind the camera
  Draw();
  EXPECT_TRUE(list.quads.empty());
}

}  // namespace
}  // namespace gw::testing
