#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ObjectBuilders.h"
#include "ui/transitions/UIObjectTransition.h"
#include "ui/views/ViewBase.h"

namespace TransitionTests {

class PlainView : public Tessaly::UIViewManager::ViewBase {};

// A 300x200 panel resting at (10, 20, 0) on a 1080x1920 screen; it stays inactive until Enable(), so each
// test sets the transition up first, as a scene file would.
class UIObjectTransitionTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;
  const gw::Vector3 kRest{10.f, 20.f, 0.f};

  UIObjectTransitionTest() {
    object.transform().SetPosition(kRest);
    object.AddComponent<gw::RectTransform>().SetSizeDelta({300.f, 200.f});
  }
  ~UIObjectTransitionTest() override {
    gw::Screen::SetSize(gw::Screen::kDefaultWidth, gw::Screen::kDefaultHeight);
  }

  static gw::GameObject& InactivePanel() {
    gw::Screen::SetSize(1080, 1920);
    return gw::testing::Inactive("Panel");
  }
  void Enable() { object.SetActive(true); }
  // Runs the frames of `seconds` plus one, so tweens of exactly that length have surely finished.
  void RunPast(float seconds) { engine.Run(static_cast<int>(seconds / kFrame + 0.5f) + 1, kFrame); }
  float Scale() const { return object.transform().localScale().x; }
  gw::Vector3 Position() const { return object.transform().position(); }

  gw::LogCapture log;
  gw::Engine engine;
  gw::GameObject& object = InactivePanel();
  PlainView& view = object.AddComponent<PlainView>();
  UIObjectTransition& transition = object.AddComponent<UIObjectTransition>();
};

void ExpectNear(const gw::Vector3& actual, const gw::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(UIObjectTransitionTest, EnablingPutsTheObjectInTheStartStateOfItsWayIn) {
  gw::Image& image = object.AddComponent<gw::Image>();
  image.color = gw::Color(0.2f, 0.4f, 0.6f, 1.f);
  object.transform().SetLocalScale(gw::Vector3(0.5f, 0.5f, 0.5f));
  transition.turnOnTransition = TransitionType::Fade;
  transition.slideInFrom = SlideDirection::Down;
  Enable();
  EXPECT_EQ(object.transform().localScale(), gw::Vector3::one());
  EXPECT_EQ(image.color, gw::Color(0.2f, 0.4f, 0.6f, 0.f)) << "only the alpha starts at 0";

  object.SetActive(false);
  transition.turnOnTransition = TransitionType::Scale;
  Enable();
  EXPECT_EQ(object.transform().localScale(), gw::Vector3::zero());

  object.SetActive(false);
  transition.turnOnTransition = TransitionType::Slide;
  Enable();
  ExpectNear(Position(), kRest + gw::Vector3(0.f, -2120.f, 0.f));
}

struct SlideCase {
  SlideDirection direction;
  gw::Vector3 offset;  // from the resting place
};

class SlideDistanceTest : public UIObjectTransitionTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideDistanceTest, SlidesGoBeyondTheEdgeByTheObjectsSizePlusTheScreens) {
  transition.slideInFrom = GetParam().direction;
  transition.slideOutTo = GetParam().direction;
  Enable();
  ExpectNear(transition.initPos, kRest);
  ExpectNear(transition.beforeSlidePos, kRest + GetParam().offset);
  ExpectNear(transition.afterSlidePos, kRest + GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, SlideDistanceTest,
                         ::testing::Values(SlideCase{SlideDirection::Up, {0.f, 2120.f, 0.f}},
                                           SlideCase{SlideDirection::Down, {0.f, -2120.f, 0.f}},
                                           SlideCase{SlideDirection::Right, {1380.f, 0.f, 0.f}},
                                           SlideCase{SlideDirection::Left, {-1380.f, 0.f, 0.f}},
                                           SlideCase{SlideDirection::Custom, {0.f, 0.f, 0.f}}));

TEST_F(UIObjectTransitionTest, CustomSlidesUseTheirPointsOrWarnAndStayAtRest) {
  gw::GameObject& entry = gw::GameObject::Create("Entry");
  entry.transform().SetPosition({-50.f, 700.f, 0.f});
  transition.slideInFrom = SlideDirection::Custom;
  transition.customSlideInPoint = &entry.transform();
  transition.slideOutTo = SlideDirection::Custom;
  Enable();
  ExpectNear(transition.beforeSlidePos, gw::Vector3(-50.f, 700.f, 0.f));
  ExpectNear(transition.afterSlidePos, kRest);
  EXPECT_TRUE(
      log.Contains("Assign a 'customSlideOutPoint' to use custom slide mode !", gw::LogType::Warning));
  EXPECT_FALSE(log.Contains("customSlideInPoint"));
}

TEST_F(UIObjectTransitionTest, SlidePositionsAreComputedOnceOnTheFirstEnabling) {
  transition.slideInFrom = SlideDirection::Left;
  Enable();
  object.SetActive(false);
  gw::Screen::SetSize(540, 960);
  object.transform().SetPosition({400.f, 400.f, 0.f});
  Enable();
  ExpectNear(transition.initPos, kRest);
  ExpectNear(transition.beforeSlidePos, kRest + gw::Vector3(-1380.f, 0.f, 0.f));
}

TEST_F(UIObjectTransitionTest, ScaleHideLeavesTheViewActiveAtZeroAndShowRestartsFromZero) {
  transition.turnOnScaleValue = 1.2f;
  Enable();
  view.Show();
  RunPast(transition.turnOnDuration);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);

  view.Hide();
  RunPast(transition.turnOffDuration);
  EXPECT_FLOAT_EQ(Scale(), 0.f);
  EXPECT_TRUE(object.activeSelf());

  view.Show();
  EXPECT_FLOAT_EQ(Scale(), 0.f);
  engine.Run(3, kFrame);
  EXPECT_GT(Scale(), 0.f);
  EXPECT_LT(Scale(), 1.2f);
  RunPast(transition.turnOnDuration);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
}

TEST_F(UIObjectTransitionTest, SlideOutDeactivatesAndParksTheObjectWhereTheNextSlideInStarts) {
  transition.turnOnTransition = TransitionType::Slide;
  transition.turnOffTransition = TransitionType::Slide;
  transition.slideInFrom = SlideDirection::Left;
  transition.slideOutTo = SlideDirection::Right;
  Enable();
  view.Show();
  RunPast(transition.turnOnDuration);
  ExpectNear(Position(), kRest);

  view.Hide();
  engine.Run(6, kFrame);
  EXPECT_GT(Position().x, kRest.x) << "on its way out to the right";
  RunPast(transition.turnOffDuration);
  EXPECT_FALSE(object.activeSelf());
  ExpectNear(Position(), transition.beforeSlidePos);

  view.Show();
  EXPECT_TRUE(object.activeSelf());
  ExpectNear(Position(), kRest + gw::Vector3(-1380.f, 0.f, 0.f));
  RunPast(transition.turnOnDuration);
  ExpectNear(Position(), kRest);
}

TEST_F(UIObjectTransitionTest, OpeningAVisibleSlideViewAgainLeavesItShownAtRest) {
  transition.turnOnTransition = TransitionType::Slide;
  transition.turnOffTransition = TransitionType::Slide;
  Enable();
  view.Show();
  RunPast(transition.turnOnDuration);
  view.Hide();  // what the view switcher does when the open view is opened again
  view.Show();
  RunPast(transition.turnOffDuration + transition.turnOnDuration);
  EXPECT_TRUE(object.activeSelf());
  ExpectNear(Position(), kRest);
}

TEST_F(UIObjectTransitionTest, TurnOnAtStartPlaysOnceAtOnceAndAgainAfterTheDelay) {
  transition.turnOnAtStart = true;
  transition.turnOnDelayTime = 1.f;
  transition.TurnOnTransition();
  EXPECT_TRUE(object.activeSelf());
  RunPast(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  engine.RunSeconds(0.5f, kFrame);  // the delayed call restarts the scale-up from zero
  engine.Run(3, kFrame);
  EXPECT_LT(Scale(), 1.f);
  RunPast(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_FALSE(transition.IsInvoking("TurnOnTransition"));
}

// A panel that hides itself before its delayed way in (the tutorial panel does so 0.01 s after start)
// stays hidden: the pending way in is dropped with the hide.
TEST_F(UIObjectTransitionTest, AHideDuringTheTurnOnDelayKeepsTheObjectHidden) {
  transition.turnOnAtStart = true;
  transition.turnOnDelayTime = 1.f;
  Enable();
  engine.Run(1, kFrame);
  view.Hide();
  RunPast(2.f);
  EXPECT_FALSE(transition.IsInvoking("TurnOnTransition"));
  EXPECT_FLOAT_EQ(Scale(), 0.f) << "the scale-down left it at zero and nothing brought it back";

  view.Show();
  RunPast(transition.turnOnDuration);
  EXPECT_FLOAT_EQ(Scale(), 1.f) << "a later show still works";

  // A part of a view switched off by its owner during the delay (the tutorial's hand) stays off.
  object.SetActive(false);
  Enable();
  object.SetActive(false);
  RunPast(2.f);
  EXPECT_FALSE(object.activeSelf());
  Enable();
  RunPast(transition.turnOnDelayTime + transition.turnOnDuration);
  EXPECT_FLOAT_EQ(Scale(), 1.f) << "the next enabling plays its own way in";
}

TEST_F(UIObjectTransitionTest, FadesTweenTheImageAlphaAndKeepTheObjectActive) {
  gw::Image& image = object.AddComponent<gw::Image>();
  transition.turnOnTransition = TransitionType::Fade;
  transition.turnOffTransition = TransitionType::Fade;
  transition.turnOnFadeValue = 0.8f;
  transition.TurnOnTransition();
  EXPECT_FLOAT_EQ(image.color.a, 0.f);
  RunPast(transition.turnOnDuration);
  EXPECT_FLOAT_EQ(image.color.a, 0.8f);
  EXPECT_EQ(object.transform().localScale(), gw::Vector3::one());

  transition.TurnOffTransition();
  RunPast(transition.turnOffDuration);
  EXPECT_FLOAT_EQ(image.color.a, 0.f);
  EXPECT_TRUE(object.activeSelf());
}

TEST_F(UIObjectTransitionTest, FadingWithoutAnImageOnlyWarns) {
  transition.turnOnTransition = TransitionType::Fade;
  transition.TurnOnTransition();
  RunPast(transition.turnOnDuration);
  EXPECT_TRUE(log.Contains("If you want to fade this object, you need to add image component on it!",
                           gw::LogType::Warning));
  EXPECT_TRUE(object.activeSelf());
}

TEST_F(UIObjectTransitionTest, ACustomCurveShapesTheScaleAndSlideTweens) {
  // Reaches full progress at half time, then holds.
  transition.customAnimCurve.keys = {{0.f, 0.f, 0.f, 2.f}, {0.5f, 1.f, 2.f, 0.f}, {1.f, 1.f, 0.f, 0.f}};
  transition.useCustomAnimCurve = true;
  transition.turnOnDuration = 1.f;
  transition.turnOnScaleValue = 2.f;
  transition.TurnOnTransition();
  engine.RunSeconds(0.5f, kFrame);
  EXPECT_NEAR(Scale(), 2.f, 1e-3f);
}

TEST_F(UIObjectTransitionTest, UnknownTransitionKindsAreRangeErrors) {
  Enable();
  transition.turnOnTransition = static_cast<TransitionType>(7);
  transition.turnOffTransition = static_cast<TransitionType>(-1);
  EXPECT_THROW(transition.TurnOnTransition(), std::out_of_range);
  EXPECT_THROW(transition.TurnOffTransition(), std::out_of_range);
}

}  // namespace TransitionTests
