// The order canvases draw in: world-space canvases under the overlays, lower sorting orders first within
// each kind, far world-space canvases before near ones, and the order the canvases were enabled where all
// of that ties. Each canvas shows one image named after it; the quads' sprites give the order.
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"

namespace gw::testing {
namespace {

struct CanvasSetup {
  const char* name;
  bool world;
  int sortingOrder;
  float z;  // world-space canvases: distance in front of the camera
};

struct OrderCase {
  const char* name;
  std::vector<CanvasSetup> canvases;  // created and enabled in this order
  std::vector<const char*> drawn;
};

const OrderCase kOrderCases[] = {
    {"OverlaysBySortingOrder",
     {{"high", false, 3, 0}, {"low", false, -1, 0}, {"mid", false, 0, 0}},
     {"low", "mid", "high"}},
    {"OverlayTiesKeepTheirEnableOrder",
     {{"a", false, 1, 0}, {"b", false, 0, 0}, {"c", false, 1, 0}, {"d", false, 0, 0}},
     {"b", "d", "a", "c"}},
    {"WorldUnderOverlayWhateverTheOrder",
     {{"overlay", false, -10, 0}, {"world", true, 10, 5}},
     {"world", "overlay"}},
    {"WorldBySortingOrderBeforeDistance",
     {{"nearLow", true, -1, 2}, {"farHigh", true, 1, 20}, {"mid", true, 0, 8}},
     {"nearLow", "mid", "farHigh"}},
    {"WorldFarBeforeNear",
     {{"near", true, 0, 2}, {"far", true, 0, 20}, {"middle", true, 0, 8}},
     {"far", "middle", "near"}},
    {"WorldDistanceTiesKeepTheirEnableOrder",
     {{"first", true, 0, 5}, {"farther", true, 0, 9}, {"second", true, 0, 5}, {"third", true, 0, 5}},
     {"farther", "first", "second", "third"}},
    {"Mixed",
     {{"hud", false, 2, 0},
      {"bubble1", true, 0, 4},
      {"menu", false, 0, 0},
      {"bubble2", true, 0, 6},
      {"label", true, 1, 9},
      {"bubble3", true, 0, 4}},
     {"bubble2", "bubble1", "bubble3", "label", "menu", "hud"}},
};

class DrawOrderTest : public UiTest {
 protected:
  DrawOrderTest() { MakeMainCamera(); }

  static Canvas& MakeShowing(const CanvasSetup& setup) {
    Canvas& canvas = setup.world ? MakeWorldCanvas(setup.name, setup.z) : MakeCanvas(setup.name);
    canvas.sortingOrder = setup.sortingOrder;
    MakeImage(canvas.transform(), setup.name, setup.world ? 1.f : 200.f).sprite = setup.name;
    return canvas;
  }

  static Canvas& MakeWorldCanvas(const std::string& name, float z) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition({0.f, 0.f, z - 10.f});
    go.AddComponent<RectTransform>().SetSizeDelta({2.f, 2.f});
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    return canvas;
  }

  // A group on the canvas's own object, as an emoji bubble has.
  static CanvasGroup& AddGroup(Canvas& canvas, float alpha, bool blocksRaycasts = false) {
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.alpha = alpha;
    group.blocksRaycasts = blocksRaycasts;
    return group;
  }

  std::vector<std::string> Drawn() {
    Draw();
    std::vector<std::string> sprites;
    for (const Quad2D& quad : list.quads) sprites.emplace_back(quad.sprite.view());
    return sprites;
  }
};

class DrawOrderCaseTest : public DrawOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderCaseTest, CanvasesDrawInOrder) {
  for (const CanvasSetup& setup : GetParam().canvases) MakeShowing(setup);
  const std::vector<std::string> expected(GetParam().drawn.begin(), GetParam().drawn.end());
  EXPECT_EQ(Drawn(), expected);
  // The same again on the next frame: nothing depends on the first frame's state.
  EXPECT_EQ(Drawn(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderCaseTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DrawOrderTest, OrderFollowsChangesBetweenFrames) {
  Canvas& a = MakeShowing({"a", true, 0, 4});
  MakeShowing({"b", true, 0, 8});
  Canvas& overlay = MakeShowing({"overlay", false, 0, 0});
  MakeShowing({"top", false, 1, 0});
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a", "overlay", "top"}));

  a.transform().SetPosition({0.f, 0.f, 2.f});  // now the farther one
  overlay.sortingOrder = 2;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b", "top", "overlay"}));

  overlay.SetEnabled(false);
  overlay.SetEnabled(true);  // re-enabled: last in the enable order, still by its sorting order
  a.renderMode = RenderMode::ScreenSpaceOverlay;
  a.transform().SetPosition({0.f, 0.f, 0.f});
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a", "top", "overlay"}));
}

TEST_F(DrawOrderTest, AnInnerCanvasDrawsWithItsOuterCanvasUntilMovedOut) {
  Canvas& outer = MakeShowing({"outer", false, 5, 0});
  MakeShowing({"middle", false, 1, 0});
  Canvas& inner = MakeShowing({"inner", false, -3, 0});
  inner.transform().SetParent(&outer.transform(), false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"middle", "outer", "inner"}));

  inner.transform().SetParent(nullptr, false);  // a root again, with its own sorting order
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"inner", "middle", "outer"}));

  inner.transform().SetParent(&outer.transform(), false);
  inner.SetEnabled(false);  // a disabled inner canvas hides its elements
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"middle", "outer"}));
}

TEST_F(DrawOrderTest, AnInnerCanvasFollowsItsOuterCanvasMovedUnderAnother) {
  Canvas& outer = MakeShowing({"outer", false, 5, 0});
  Canvas& inner = MakeShowing({"inner", false, 0, 0});
  inner.transform().SetParent(&outer.transform(), false);
  GameObject& holder = GameObject::Create("Holder");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"outer", "inner"}));
  // Moving a parent of the inner canvas's tree changes nothing about it being inside a canvas.
  outer.transform().SetParent(&holder.transform(), false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"outer", "inner"}));
  // An object without a canvas between them keeps the inner canvas inside.
  GameObject& between = GameObject::Create("Between");
  between.transform().SetParent(&outer.transform(), false);
  inner.transform().SetParent(&between.transform(), false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"outer", "inner"}));
  // Removing the outer canvas component makes the inner one a root.
  DestroyImmediate(outer);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"inner"}));
}

TEST_F(DrawOrderTest, HiddenWorldCanvasesDrawNothingAndKeepTheOthersInOrder) {
  MakeShowing({"far", true, 0, 9});
  Canvas& hidden = MakeShowing({"hidden", true, 0, 6});
  MakeShowing({"near", true, 0, 3});
  CanvasGroup& group = hidden.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.f;
  group.blocksRaycasts = false;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "near"}));
  group.alpha = 1.f;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "hidden", "near"}));
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "near"}));
}

// Emoji bubbles fade in and out on a group on the canvas's own object: every step of the fade draws the
// canvas in its place with the group's alpha, and only a fully transparent group leaves it out.
TEST_F(DrawOrderTest, AFadingWorldCanvasDrawsInItsPlaceAtEveryAlpha) {
  MakeShowing({"first", true, 0, 5});
  Canvas& bubble = MakeShowing({"bubble", true, 0, 5});
  MakeShowing({"last", true, 0, 5});
  CanvasGroup& group = AddGroup(bubble, 1.f);
  for (const float alpha : {0.f, 0.25f, 1.f, 0.5f, 0.f, 0.75f}) {
    group.alpha = alpha;
    const std::vector<std::string> drawn = Drawn();
    if (alpha <= 0.f) {
      EXPECT_EQ(drawn, (std::vector<std::string>{"first", "last"})) << alpha;
      continue;
    }
    ASSERT_EQ(drawn, (std::vector<std::string>{"first", "bubble", "last"})) << alpha;
    EXPECT_FLOAT_EQ(list.quads[1].color.a, alpha);
  }
}

// A transparent group hides a world canvas only while it takes no taps on a canvas that answers them.
TEST_F(DrawOrderTest, ATransparentGroupThatTakesTapsKeepsItsCanvasInTheLayout) {
  Canvas& canvas = MakeShowing({"tappable", true, 0, 5});
  CanvasGroup& group = AddGroup(canvas, 0.f, true);
  EXPECT_EQ(Drawn(), std::vector<std::string>{});
  Pointer(UiEventSystem::kMousePointerId, {270.f, 480.f}, PointerPhase::Hover);
  EXPECT_EQ(ui.PointerTarget(UiEventSystem::kMousePointerId), &canvas.transform().GetChild(0).gameObject());
  group.blocksRaycasts = false;
  Pointer(UiEventSystem::kMousePointerId, {270.f, 480.f}, PointerPhase::Hover);
  EXPECT_EQ(ui.PointerTarget(UiEventSystem::kMousePointerId), nullptr);
}

// The groups on a canvas's object are looked up again when groups come and go, whatever the order.
TEST_F(DrawOrderTest, GroupsAddedToOrRemovedFromAWorldCanvasAreSeenAtOnce) {
  MakeShowing({"far", true, 0, 9});
  Canvas& canvas = MakeShowing({"middle", true, 0, 6});
  MakeShowing({"near", true, 0, 3});
  CanvasGroup& shown = AddGroup(canvas, 1.f);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "middle", "near"}));

  CanvasGroup& hiding = AddGroup(canvas, 0.f, true);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "near"}));

  hiding.ignoreParentGroups = true;  // a second group on one object combines after the first
  hiding.alpha = 0.5f;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "middle", "near"}));
  hiding.alpha = 0.f;
  DestroyImmediate(shown);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "near"}));
  DestroyImmediate(hiding);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"far", "middle", "near"}));
}

// A hidden world canvas moved under another canvas draws as that canvas's element once shown, and in its
// own place again once moved out.
TEST_F(DrawOrderTest, AReparentedHiddenWorldCanvasShowsWhereItNowBelongs) {
  Canvas& holder = MakeShowing({"holder", true, 0, 9});
  MakeShowing({"near", true, 0, 3});
  Canvas& bubble = MakeShowing({"bubble", true, 0, 6});
  CanvasGroup& group = AddGroup(bubble, 0.f);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"holder", "near"}));

  bubble.transform().SetParent(&holder.transform(), true);
  group.alpha = 1.f;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"holder", "bubble", "near"}));
  bubble.transform().SetPosition({0.f, 0.f, -9.f});  // nearer than "near", but still inside "holder"
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"holder", "bubble", "near"}));

  bubble.transform().SetParent(nullptr, true);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"holder", "near", "bubble"}));
}

// A canvas destroyed while enabled leaves the canvases that draw, and the others keep their order.
TEST_F(DrawOrderTest, ADestroyedCanvasDrawsNoMore) {
  MakeShowing({"a", false, 0, 0});
  Canvas& b = MakeShowing({"b", false, 0, 0});
  MakeShowing({"c", false, 0, 0});
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b", "c"}));
  DestroyImmediate(b.gameObject());
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "c"}));
  MakeShowing({"d", false, 0, 0});
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "c", "d"}));
}

}  // namespace
}  // namespace gw::testing
