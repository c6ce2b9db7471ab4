/*
 * Checks when a pointer counts as being over the UI and which object takes it. The table cases
 * change one thing in the same small scene, report a hovering mouse and a touch at one point, and
 * expect the static IsPointerOverUI to agree for both. The later tests read PointerTarget, which
 * can name an object even when IsPointerOverUI says no. The static queries are answered by the
 * current event system, so they work here because the fixture's own one is the newest alive.
 */
#include <functional>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"

namespace gw::testing {
namespace {

constexpr Vector2 kCentre{270.f, 480.f};  // pixels, bottom-left origin: the middle of the window
// Still inside the panel, but outside the image: 200 canvas units at half scale are 100 pixels, so
// the image spans x 220 to 320 and y 430 to 530.
constexpr Vector2 kCorner{5.f, 5.f};

// A centred image inside a group panel inside an overlay canvas.
struct Scene {
  Canvas& canvas;
  GameObject& panel;
  Image& image;
};

struct OverCase {
  const char* name;
  // Runs after the scene is built and before the pointers are reported, so the hit test sees the
  // change.
  std::function<void(Scene&)> arrange;
  Vector2 pointer;
  bool over;
};

const OverCase kOverCases[] = {
    {"OverAnImage", [](Scene&) {}, kCentre, true},
    {"BesideTheImage", [](Scene&) {}, kCorner, false},
    {"NotARaycastTarget", [](Scene& s) { s.image.raycastTarget = false; }, kCentre, false},
    {"GroupLetsRaysThrough", [](Scene& s) { s.panel.AddComponent<CanvasGroup>().blocksRaycasts = false; },
     kCentre, false},
    {"NonInteractableGroupStillBlocks",
     [](Scene& s) { s.panel.AddComponent<CanvasGroup>().interactable = false; }, kCentre, true},
    {"DisabledGroupHasNoEffect",
     [](Scene& s) {
       auto& group = s.panel.AddComponent<CanvasGroup>();
       group.blocksRaycasts = false;
       // The component stays on the panel with blocksRaycasts off; only its being disabled makes
       // the image block again.
       group.SetEnabled(false);
     },
     kCentre, true},
    {"InnerGroupIgnoringItsParent",
     [](Scene& s) {
       s.panel.AddComponent<CanvasGroup>().blocksRaycasts = false;
       // The inner group keeps its default blocksRaycasts, and ignoring its parents shields the
       // image from the panel's setting.
       s.image.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
     },
     kCentre, true},
    {"InactiveObject", [](Scene& s) { s.image.gameObject().SetActive(false); }, kCentre, false},
    {"DisabledImage", [](Scene& s) { s.image.SetEnabled(false); }, kCentre, false},
    {"DisabledCanvas", [](Scene& s) { s.canvas.SetEnabled(false); }, kCentre, false},
    {"CanvasWithoutRaycaster", [](Scene& s) { s.canvas.raycasterEnabled = false; }, kCentre, false},
    {"WrongLayer", [](Scene& s) { s.image.gameObject().SetLayer(0); }, kCentre, false},
};

class PointerOverUiTest : public UiTest, public ::testing::WithParamInterface<OverCase> {
 protected:
  Scene Build() {
    Canvas& canvas = MakeCanvas();
    // Stretched anchors with no size delta make the panel fill the canvas, which keeps the image
    // centred on kCentre. The panel has no graphic of its own.
    RectTransform& panel = MakeElement(canvas.transform(), "Panel", {{0, 0}, {1, 1}}, {0.5f, 0.5f}, {}, {});
    return {canvas, panel.gameObject(), MakeImage(panel.transform(), "Image")};
  }
};

TEST_P(PointerOverUiTest, MouseAndTouchAgree) {
  const OverCase& c = GetParam();
  Scene scene = Build();
  c.arrange(scene);
  const PointerSample pointers[] = {{UiEventSystem::kMousePointerId, c.pointer, PointerPhase::Hover},
                                    {3, c.pointer, PointerPhase::Began}};
  ui.ProcessPointers(pointers);
  EXPECT_EQ(UiEventSystem::IsPointerOverUI(), c.over);
  EXPECT_EQ(UiEventSystem::IsPointerOverUI(3), c.over);
  EXPECT_FALSE(UiEventSystem::IsPointerOverUI(4));  // no such finger
}

// The generated names become part of the test names, so each case name must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, PointerOverUiTest, ::testing::ValuesIn(kOverCases),
                         [](const auto& param) { return std::string(param.param.name); });

class PointerTargetTest : public UiTest {};

TEST_F(PointerTargetTest, TopmostGraphicTakesThePointer) {
  Canvas& low = MakeCanvas("Low");
  Canvas& high = MakeCanvas("High");
  high.sortingOrder = 1;
  low.sortingOrder = 0;
  Image& back = MakeImage(high.transform(), "Back");
  Image& front = MakeImage(high.transform(), "Front", 50.f);  // later sibling: drawn over Back
  MakeImage(low.transform(), "Below");
  Pointer(UiEventSystem::kMousePointerId, kCentre, PointerPhase::Hover);
  EXPECT_EQ(ui.PointerTarget(UiEventSystem::kMousePointerId), &front.gameObject());
  // Front is 25 pixels wide and ends at x 282.5, so x 310 misses it but still lies on Back, which
  // reaches 320.
  Pointer(UiEventSystem::kMousePointerId, kCentre + Vector2(40.f, 0.f), PointerPhase::Hover);
  EXPECT_EQ(ui.PointerTarget(UiEventSystem::kMousePointerId), &back.gameObject());
}

// Off the "UI" layer a graphic still takes the pointer (buttons there work), but taps are not kept
// from the world behind it.
TEST_F(PointerTargetTest, GraphicOffTheUiLayerIsHitButNotOverTheUi) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage(canvas.transform(), "Sign");
  image.gameObject().SetLayer(0);
  Pointer(UiEventSystem::kMousePointerId, kCentre, PointerPhase::Hover);
  EXPECT_EQ(ui.PointerTarget(UiEventSystem::kMousePointerId), &image.gameObject());
  EXPECT_FALSE(UiEventSystem::IsPointerOverUI());
}

TEST_F(PointerTargetTest, NewestEventSystemAnswersUntilDestroyed) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas.transform(), "Image");
  Pointer(UiEventSystem::kMousePointerId, kCentre, PointerPhase::Hover);
  ASSERT_TRUE(UiEventSystem::IsPointerOverUI());
  {
    // The new system becomes current but has had no pointer reports, so it answers false although
    // the mouse is still over the image for ui.
    UiEventSystem inner(engine.world());
    EXPECT_EQ(UiEventSystem::Current(), &inner);
    EXPECT_FALSE(UiEventSystem::IsPointerOverUI());
  }
  EXPECT_EQ(UiEventSystem::Current(), &ui);
}

}  // namespace
}  // namespace gw::testing
