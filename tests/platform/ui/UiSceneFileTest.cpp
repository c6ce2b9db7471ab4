#include "UiTestSupport.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/MethodList.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTypes.h"

namespace gw::testing {

struct TapCounter : Behaviour {
  int taps = 0;
  static void Methods(MethodList<TapCounter>& m) { m.method("Count", &TapCounter::Count); }
  void Count() { ++taps; }
};

namespace {

class UiSceneFileTest : public UiTest {
 protected:
  UiSceneFileTest() {
    RegisterUiTypes();
    RegisterComponent<TapCounter>();
    Screen::SetSize(1080, 1600);
    assets.LoadScene("Hud", engine.world().activeScene());
  }

  static GameObject& Named(std::string_view path) {
    GameObject* found = GameObject::Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  AssetDatabase assets{GW_UI_FIXTURES};
};

TEST_F(UiSceneFileTest, AuthoredHudLaysOutAndDraws) {
  Draw();
  // Height match on 1080x1600: 1600/1920 pixels per unit, the canvas 1296 units wide. The position the
  // file gives the bar's transform is not used: its anchors place it.
  const float s = 1600.f / 1920.f;
  auto& bar = *Named("MainCanvas/XpBar").GetComponent<RectTransform>();
  EXPECT_EQ(bar.anchoredPosition(), Vector2(0, -40));
  ExpectRectNear(bar.screenRect(), {100 * s, 40 * s, 1096 * s, 60 * s});
  ASSERT_EQ(list.quads.size(), 3u);  // bar, button, blocker: text is not rasterised here
  EXPECT_EQ(list.quads[0].sprite, "xp");
  EXPECT_NEAR(list.quads[0].rect.width, 548 * s, 0.01f);
  EXPECT_EQ(list.quads[0].color, Color(0.5019608f, 1.f, 0.5019608f, 1.f));
  EXPECT_FLOAT_EQ(list.quads[2].color.a, 0.5f);
  auto& label = *Named("MainCanvas/RetryButton/Label").GetComponent<TextLabel>();
  EXPECT_EQ(label.text(), "Retry");
  EXPECT_TRUE(label.bold);
}

TEST_F(UiSceneFileTest, AuthoredClickReachesItsTarget) {
  const Vector2 centre{540.f, 800.f};
  Pointer(0, centre, PointerPhase::Began);
  Pointer(0, centre, PointerPhase::Ended);
  EXPECT_EQ(Named("Scorer").GetComponent<TapCounter>()->taps, 1);
  // The blocker at the bottom lets taps through to the world.
  Pointer(UiEventSystem::kMousePointerId, {540.f, 40.f}, PointerPhase::Hover);
  EXPECT_FALSE(UiEventSystem::IsPointerOverUI());
  Pointer(UiEventSystem::kMousePointerId, centre, PointerPhase::Hover);
  EXPECT_TRUE(UiEventSystem::IsPointerOverUI());
}

}  // namespace
}  // namespace gw::testing
