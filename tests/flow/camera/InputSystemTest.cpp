/*
 * Feeds mouse, key, finger and joystick input to the input system and checks the drag it reports:
 * dir is the pull since the press and deltaDir its change over the last frame. A test starts the
 * scene first, then queues input and runs a frame before it reads the result. Settings such as
 * dirMaxMagnitude, touchControls and inputType are changed on the live input system between
 * frames, so later steps in a test run under them.
 */
#include <cmath>
#include <limits>

#include "CameraTestSupport.h"
#include "flow/camera/Joystick.h"
#include "platform/input/KeyCode.h"

namespace CameraTests {

using InputSystemTest = CameraTest;

// The expected numbers rest on 54 pixels making one unit of dir: the drag from (100, 200) to (154,
// 173) is (54, -27) pixels, which gives (1, -0.5). Both axes use the same divisor, so a pull keeps
// its direction whatever the screen's shape.
TEST_F(InputSystemTest, AMouseDragIsItsOffsetInScreenWidthsTimesTheMultiplier) {
  StartScene();
  EXPECT_FALSE(inputSystem().touchControls) << "the desktop drags with the mouse";
  Press({100.f, 200.f});
  EXPECT_TRUE(inputSystem().isTouchDown);
  EXPECT_TRUE(inputSystem().isTouching);
  EXPECT_TRUE(inputSystem().dir == gw::Vector2::zero());
  DragTo({154.f, 173.f});
  EXPECT_FALSE(inputSystem().isTouchDown);
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(1.f, -0.5f)) << inputSystem().dir;
  // Back at the starting height dir is (1, 0), so the change from (1, -0.5) is (0, 0.5).
  DragTo({154.f, 200.f});
  EXPECT_TRUE(inputSystem().deltaDir == gw::Vector2(0.f, 0.5f)) << inputSystem().deltaDir;
  Release();
  EXPECT_TRUE(inputSystem().isTouchUp);
  EXPECT_FALSE(inputSystem().isTouching);
  // Letting go drops dir from (1, 0) to zero, but deltaDir must not report that as a change of
  // (-1, 0).
  EXPECT_TRUE(inputSystem().dir == gw::Vector2::zero());
  EXPECT_TRUE(inputSystem().deltaDir == gw::Vector2::zero());
}

TEST_F(InputSystemTest, ThePullIsClampedOnlyWhenAMaximumIsSet) {
  StartScene();
  Press({0.f, 100.f});
  DragTo({540.f, 100.f});
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(10.f, 0.f)) << "no limit by default";
  Release();
  inputSystem().dirMaxMagnitude = 2.f;
  Press({0.f, 100.f});
  DragTo({324.f, 532.f});  // (6, 8): ten long
  // The clamp scales the whole vector by 2 / 10, so (6, 8) becomes (1.2, 1.6) and keeps its
  // direction.
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(1.2f, 1.6f)) << inputSystem().dir;
}

// With nothing pressed the keys push with the full drag length (length 1 with no limit); they never pan,
// as their change per frame is zero.
TEST_F(InputSystemTest, TheKeysPushWhenNothingIsPressed) {
  StartScene();
  input.PushKey(gw::KeyCode::RightArrow, true);
  input.PushKey(gw::KeyCode::UpArrow, true);
  Frame();
  // Two keys together give a diagonal that is cut to length 1, so each axis is the square root of
  // one half and not 1.
  const float half = std::sqrt(0.5f);
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(half, half)) << inputSystem().dir;
  inputSystem().dirMaxMagnitude = 2.f;
  Frame();
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(2.f * half, 2.f * half)) << inputSystem().dir;
  // dir has just grown from length 1 to length 2, yet the change stays zero for keys.
  EXPECT_TRUE(inputSystem().deltaDir == gw::Vector2::zero());
  EXPECT_FALSE(inputSystem().isTouching);
  EXPECT_FLOAT_EQ(rigZ(), -4.f);
}

// On phones any finger that lifts ends the drag, and a finger that lands on the interface never starts one.
TEST_F(InputSystemTest, WithFingersAnyLiftEndsTheDragAndTheInterfaceStartsNone) {
  StartScene();
  inputSystem().touchControls = true;
  input.PushTouch(3, gw::TouchPhase::Began, {100.f, 100.f});
  Frame();
  EXPECT_EQ(inputSystem().touchId, 3);
  EXPECT_TRUE(inputSystem().isTouchDown);
  // Finger 3 moves 54 pixels up in the same frame as finger 4 lands, so dir must follow finger 3
  // alone.
  input.PushTouch(3, gw::TouchPhase::Moved, {100.f, 154.f});
  input.PushTouch(4, gw::TouchPhase::Began, {300.f, 100.f});
  Frame();
  EXPECT_EQ(inputSystem().touchId, 3) << "the second finger is not tracked";
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(0.f, 1.f)) << inputSystem().dir;
  // Finger 4 was never tracked, but its lift still ends finger 3's drag.
  input.PushTouch(4, gw::TouchPhase::Ended, {300.f, 100.f});
  Frame();
  EXPECT_EQ(inputSystem().touchId, InputSystem::NO_TOUCH);
  EXPECT_TRUE(inputSystem().isTouchUp);
  EXPECT_TRUE(inputSystem().dir == gw::Vector2::zero());
  input.PushTouch(3, gw::TouchPhase::Ended, {100.f, 154.f});
  Frame();

  input.PushTouch(5, gw::TouchPhase::Began, ScreenCentre());
  Frame();
  EXPECT_TRUE(inputSystem().isPointerOverUI);
  EXPECT_EQ(inputSystem().touchId, InputSystem::NO_TOUCH);
  // Sliding off the interface does not turn the refused touch into a drag.
  input.PushTouch(5, gw::TouchPhase::Moved, {100.f, 100.f});
  Frame();
  EXPECT_TRUE(inputSystem().dir == gw::Vector2::zero());
  EXPECT_FALSE(inputSystem().isTouching);
}

// The joystick drives the drag vector directly: its offset from the centre over its radius, each axis
// snapped when asked, and its change per frame.
TEST_F(InputSystemTest, TheJoystickDrivesTheDragWithItsSnappedAxes) {
  StartScene();
  gw::GameObject& pad = gw::GameObject::Create("Joystick");
  pad.SetLayer(*gw::LayerNames::Find("UI"));
  pad.transform().SetParent(&gw::GameObject::Find("Canvas")->transform(), false);
  auto& rect = pad.AddComponent<gw::RectTransform>();
  // With both anchors on the canvas corner, the anchored position is measured from that corner.
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({0.f, 0.f});
  rect.SetAnchoredPosition({200.f, 200.f});  // canvas units: 100 px from the corner, 100 px across
  rect.SetSizeDelta({200.f, 200.f});
  pad.AddComponent<gw::Image>();
  Joystick& joystick = pad.AddComponent<Joystick>();
  joystick.snapX = true;
  joystick.deadZone = 0.1f;
  inputSystem().joystick = &joystick;
  inputSystem().inputType = InputType::Joystick;
  Frame();

  Press({100.f, 100.f});
  DragTo({120.f, 130.f});  // (0.4, 0.6) of the 50 px radius
  EXPECT_TRUE(joystick.input() == gw::Vector2(0.4f, 0.6f)) << joystick.input();
  // snapX turns 0.4 into a full 1, while y is not snapped and keeps 0.6.
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(1.f, 0.6f)) << inputSystem().dir;
  EXPECT_TRUE(inputSystem().isTouching);
  // 40 pixels left of the centre is -0.8, which snaps to -1; the change from 1 is therefore -2.
  DragTo({60.f, 130.f});
  EXPECT_TRUE(inputSystem().dir == gw::Vector2(-1.f, 0.6f)) << inputSystem().dir;
  EXPECT_TRUE(inputSystem().deltaDir == gw::Vector2(-2.f, 0.f)) << inputSystem().deltaDir;
  DragTo({300.f, 100.f});
  EXPECT_TRUE(joystick.input() == gw::Vector2(1.f, 0.f)) << "never more than one long";
  Release();
  EXPECT_TRUE(inputSystem().dir == gw::Vector2::zero());
  EXPECT_FALSE(inputSystem().isTouching);

  // The pad covers 50 to 150 pixels on both axes, so this press falls outside it.
  Press({400.f, 100.f});
  DragTo({420.f, 130.f});
  EXPECT_FALSE(joystick.isHeld()) << "a press elsewhere does not grab it";
}

}  // namespace CameraTests
