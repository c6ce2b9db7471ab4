#include "CameraTestSupport.h"

namespace CameraTests {

namespace {
bool Near(gw::Vector3 a, gw::Vector3 b, float tolerance) {
  return (a - b).magnitude() <= tolerance;
}
}  // namespace

// The rig stands where the level says with both lenses at its size; the first frame shows the start view
// and the brain then blends to the play view over its blend time.
TEST_F(CameraTest, TheRigTakesTheLevelsPlaceAndTheViewBlendsFromTheStartCamera) {
  StartScene();
  EXPECT_TRUE(rig().transform().position() == level.cameraPosition) << rig().transform().position();
  EXPECT_TRUE(rig().transform().rotation() == gw::Quaternion::Euler(level.cameraRotation));
  EXPECT_FLOAT_EQ(rig().playCamera->orthographicSize, 7.f);
  EXPECT_FLOAT_EQ(rig().startCamera->orthographicSize, 7.f);
  EXPECT_EQ(rig().playCamera->priority, 10);
  EXPECT_EQ(rig().startCamera->priority, 0);

  const gw::Vector3 startView = rig().startCamera->transform().position();
  const gw::Vector3 playView = rig().playCamera->transform().position();
  EXPECT_TRUE(Near(camera().transform().position(), startView, 0.02f)) << camera().transform().position();
  EXPECT_FLOAT_EQ(camera().orthographicSize, 7.f);
  EXPECT_TRUE(brain().isBlending());

  engine.RunSeconds(0.5f, kFrame);
  EXPECT_FALSE(Near(camera().transform().position(), startView, 1.f)) << "on its way";
  EXPECT_FALSE(Near(camera().transform().position(), playView, 1.f)) << "not there yet";
  engine.RunSeconds(0.55f, kFrame);
  EXPECT_FALSE(brain().isBlending());
  EXPECT_TRUE(camera().transform().position() == playView) << camera().transform().position();
}

// Only a rig set to open with the move, on a level without an unfinished tutorial, shows the start view.
TEST_F(CameraTest, TheOpeningMoveNeedsTheRigSettingAndNoUnfinishedTutorial) {
  enum class Tutorial { None, Completed, Open };
  struct Case {
    bool transaction;
    Tutorial tutorial;
    bool opensOnStartView;
  };
  const Case cases[] = {{true, Tutorial::None, true},
                        {true, Tutorial::Completed, true},
                        {true, Tutorial::Open, false},
                        {false, Tutorial::None, false},
                        {false, Tutorial::Completed, false}};
  for (const Case& c : cases) {
    isCameraTransaction = c.transaction;
    tutorials.tutorialItems.clear();
    if (c.tutorial != Tutorial::None) {
      TutorialItem item;
      item.tutorialLevel = &level;
      item.isCompleted = c.tutorial == Tutorial::Completed;
      tutorials.tutorialItems.push_back(item);
    }
    StartScene();
    const bool onStartView =
        Near(camera().transform().position(), rig().startCamera->transform().position(), 0.02f);
    EXPECT_EQ(onStartView, c.opensOnStartView) << c.transaction << " " << static_cast<int>(c.tutorial);
    EXPECT_EQ(brain().isBlending(), c.opensOnStartView);
    if (!c.opensOnStartView) {
      EXPECT_TRUE(camera().transform().position() == rig().playCamera->transform().position()) << "a cut";
    }
  }
}

// Dragging up pulls the rig back along z by the drag (in screen widths times ten), dragging down pushes it
// forward, never past its limits; the rig's x and y stay.
TEST_F(CameraTest, ADragPansTheRigAlongZWithinItsLimits) {
  StartScene();
  Press({100.f, 200.f});
  EXPECT_FLOAT_EQ(rigZ(), -4.f);
  DragTo({100.f, 227.f});  // 27 px of 540: half a unit
  EXPECT_FLOAT_EQ(rigZ(), -4.5f);
  DragTo({100.f, 119.f});  // back by two units: -2.5, held at the limit
  EXPECT_FLOAT_EQ(rigZ(), -3.f);
  DragTo({100.f, 119.f});
  EXPECT_FLOAT_EQ(rigZ(), -3.f) << "a finger at rest moves nothing";
  Release();
  EXPECT_FLOAT_EQ(rig().transform().position().x, 2.f);
  EXPECT_FLOAT_EQ(rig().transform().position().y, 18.f);

  rig().disableControl = true;
  Press({100.f, 200.f});
  DragTo({100.f, 300.f});
  EXPECT_FLOAT_EQ(rigZ(), -3.f) << "control disabled";
}

// A slower pan spreads each step over several frames' time; a step replaced by the next one stops where
// it got to, so a drag of one unit moves the rig a quarter of it with a speed of four.
TEST_F(CameraTest, TheMovementSpeedSpreadsAStepOverThatManyFrames) {
  movementSpeed = 4.f;
  StartScene();
  Press({100.f, 200.f});
  DragTo({100.f, 254.f});
  EXPECT_NEAR(rigZ(), -4.25f, 1e-4f);
  Frame();
  EXPECT_NEAR(rigZ(), -4.25f, 1e-4f);
}

TEST_F(CameraTest, APressOverTheInterfaceOrASecondFingerHoldsTheRig) {
  StartScene();
  Press(ScreenCentre());
  DragTo(ScreenCentre() + gw::Vector2{0.f, 100.f});
  EXPECT_FLOAT_EQ(rigZ(), -4.f) << "the press began on the button";
  Release();

  Press({100.f, 200.f});
  input.PushTouch(1, gw::TouchPhase::Began, {400.f, 300.f});
  DragTo({100.f, 227.f});
  EXPECT_FLOAT_EQ(rigZ(), -4.f) << "two fingers on the screen";
  input.PushTouch(1, gw::TouchPhase::Ended, {400.f, 300.f});
  Frame();
  DragTo({100.f, 254.f});
  EXPECT_FLOAT_EQ(rigZ(), -4.5f) << "one finger again";
}

}  // namespace CameraTests
