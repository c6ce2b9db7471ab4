/*
 * Feeds pointer reports to one button and counts the clicks that come out. The fixture builds a
 * canvas with an image that carries the button, and its own listener does the counting, so a test
 * states just a gesture and the expected total. Later tests read the state tint, fire the click
 * event directly and send a tap through the engine.
 */
#include "UiTestSupport.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Debug.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace gw::testing {
namespace {

constexpr Vector2 kOnButton{270.f, 480.f};
constexpr Vector2 kOffButton{20.f, 20.f};
constexpr int kFinger = 0;

// The method list ties the string "Count" to the member function, which lets an authored call find
// it by name.
struct ClickCounter : Behaviour {
  int clicks = 0;
  static void Methods(MethodList<ClickCounter>& m) { m.method("Count", &ClickCounter::Count); }
  void Count() { ++clicks; }
};

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    Canvas& canvas = MakeCanvas();
    image = &MakeImage(canvas.transform(), "Button");
    button = &image->gameObject().AddComponent<Button>();
    button->AddOnClick(*this, [this] { ++clicks; });
  }

  void Press(Vector2 at) { Pointer(kFinger, at, PointerPhase::Began); }
  void Hold(Vector2 at) { Pointer(kFinger, at, PointerPhase::Held); }
  void Release(Vector2 at) { Pointer(kFinger, at, PointerPhase::Ended); }

  Image* image;
  Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicksOnce) {
  Press(kOnButton);
  Hold(kOnButton);
  EXPECT_EQ(clicks, 0);
  Release(kOnButton);
  EXPECT_EQ(clicks, 1);
  Hold(kOnButton);  // a stray report after the release starts nothing
  Release(kOnButton);
  EXPECT_EQ(clicks, 1);
}

// Three broken gestures: down on and up off, down off and up on, and a canceled press whose late
// release must not revive it.
TEST_F(ButtonTest, PressAndReleaseMustBothBeOnTheButton) {
  Press(kOnButton);
  Release(kOffButton);
  Press(kOffButton);
  Release(kOnButton);
  Press(kOnButton);
  Pointer(kFinger, kOnButton, PointerPhase::Canceled);
  Release(kOnButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DraggingOffAndBackStillClicks) {
  Press(kOnButton);
  Hold(kOffButton);
  Hold(kOnButton);
  Release(kOnButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NonInteractableButtonsDoNotClick) {
  button->interactable = false;
  Press(kOnButton);
  Release(kOnButton);
  // Switched back on so that the group alone has to stop the second tap.
  button->interactable = true;
  image->gameObject().AddComponent<CanvasGroup>().interactable = false;
  Press(kOnButton);
  Release(kOnButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ChildGraphicPassesThePressToItsButton) {
  // Corner-to-corner anchors with no extra size make the label cover the whole button, and it has
  // no Button of its own.
  RectTransform& label = MakeElement(image->transform(), "Label", {{0, 0}, {1, 1}}, {0.5f, 0.5f}, {}, {});
  label.gameObject().AddComponent<Image>();
  Press(kOnButton);
  Release(kOnButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintFollowsTheState) {
  Draw();
  EXPECT_EQ(image->stateTint(), button->normalColor);
  Press(kOnButton);
  EXPECT_EQ(image->stateTint(), button->pressedColor);
  // The press is still live here, but the pressed colour goes as soon as the pointer is off the
  // button.
  Hold(kOffButton);
  EXPECT_EQ(image->stateTint(), button->normalColor);
  Release(kOffButton);
  button->interactable = false;
  Draw();
  EXPECT_EQ(image->stateTint(), button->disabledColor);
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_EQ(list.quads[0].color, button->disabledColor);
}

TEST_F(ButtonTest, AuthoredCallsRunBeforeListenersAndCopiesKeepOnlyThem) {
  auto& counter = GameObject::Create("Counter").AddComponent<ClickCounter>();
  std::vector<std::string> order;
  button->onClick.calls.push_back({Ref<Behaviour>(counter), "Count"});
  // An unknown name logs a warning and must not keep the listener from running.
  button->onClick.calls.push_back({Ref<Behaviour>(counter), "Missing"});
  button->AddOnClick(counter, [&] { order.push_back("listener saw " + std::to_string(counter.clicks)); });
  LogCapture log;
  button->Click();
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(order, std::vector<std::string>{"listener saw 1"});
  EXPECT_TRUE(log.Contains("no method 'Missing'", LogType::Warning));

  // Removal goes by owner: order stays at one entry while the fixture's own listener takes clicks
  // from 1 to 2.
  button->RemoveOnClick(counter);
  button->Click();
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(clicks, 2);

  auto* copy = Instantiate(button->gameObject()).GetComponent<Button>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->onClick.calls.size(), 2u);
  EXPECT_EQ(copy->onClick.listenerCount(), 0);
}

// The whole frame: the input feed applies a tap, the event system sees it as touch 0 and clicks.
TEST_F(ButtonTest, TapThroughTheEngineClicks) {
  InputFeed feed;
  engine.AddSystem(feed);
  engine.AddSystem(ui);
  feed.Tap(kOnButton);
  engine.Run(3);
  EXPECT_EQ(clicks, 1);
  feed.Tap(kOffButton);
  engine.Run(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.drawList().quads.empty());
  // feed is local to this test and engine is not, so it is taken out before it is destroyed.
  engine.RemoveSystem(ui);
  engine.RemoveSystem(feed);
}

}  // namespace
}  // namespace gw::testing
