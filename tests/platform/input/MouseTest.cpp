/*
 * Checks that button and pointer events reach Input in the order they were pushed, spread over
 * several frames when one frame could not show them all. A test queues events on the feed, steps
 * with Frame() and reads the buttons through ExpectButton and the pointer through mousePosition().
 * The cases cover single buttons, mixed moves and presses, whole taps and rejected input.
 */
#include <stdexcept>
#include <vector>

#include "InputTestSupport.h"

namespace gw {
namespace {

// The three answers Input gives for one button in one frame. A press frame reads {true, true,
// false}; a release frame reads {false, false, true}, so the button no longer counts as held when
// "up" is reported.
struct ButtonFrame {
  bool down;
  bool held;
  bool up;
};

void ExpectButton(int button, ButtonFrame expected) {
  EXPECT_EQ(Input::GetMouseButtonDown(button), expected.down);
  EXPECT_EQ(Input::GetMouseButton(button), expected.held);
  EXPECT_EQ(Input::GetMouseButtonUp(button), expected.up);
}

using MouseTest = InputTest;

TEST_F(MouseTest, PressIsDownForOneFrameThenHeldUntilTheReleaseFrame) {
  feed.PushMouseButton(0, true);
  Frame();
  ExpectButton(0, {true, true, false});
  Frame();
  ExpectButton(0, {false, true, false});
  feed.PushMouseButton(0, false);
  Frame();
  ExpectButton(0, {false, false, true});
  Frame();
  ExpectButton(0, {false, false, false});
  ExpectButton(1, {false, false, false});
}

TEST_F(MouseTest, ButtonsAreIndependent) {
  feed.PushMouseButton(1, true);
  feed.PushMouseButton(2, true);
  Frame();
  ExpectButton(0, {false, false, false});
  ExpectButton(1, {true, true, false});
  ExpectButton(2, {true, true, false});
}

// Each change of the same button needs a frame of its own: press, release, press, release fill
// frames 0 to 3, and frame 4 is idle. The final check shows that the queue has drained.
TEST_F(MouseTest, PressAndReleaseInOneFrameArriveOnSeparateFrames) {
  feed.PushMouseButton(0, true);
  feed.PushMouseButton(0, false);
  feed.PushMouseButton(0, true);
  feed.PushMouseButton(0, false);
  std::vector<bool> downs;
  std::vector<bool> ups;
  for (int i = 0; i < 5; ++i) {
    Frame();
    downs.push_back(Input::GetMouseButtonDown(0));
    ups.push_back(Input::GetMouseButtonUp(0));
  }
  EXPECT_EQ(downs, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(ups, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_FALSE(feed.HasPendingEvents());
}

TEST_F(MouseTest, RepeatedPressOfAHeldButtonIsIgnored) {
  feed.PushMouseButton(0, true);
  Frame();
  feed.PushMouseButton(0, true);
  Frame();
  ExpectButton(0, {false, true, false});
}

// With no press between them, both moves are applied in one frame and the last one wins. A frame
// without events keeps the position.
TEST_F(MouseTest, PointerReportsTheLatestPositionOfTheFrame) {
  feed.PushPointer({10, 20});
  feed.PushPointer({30, 40});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
}

// The second move is queued behind the press, so it is held back one frame. Applied at once, it
// would make the press appear at x 50 instead of 10.
TEST_F(MouseTest, MovementAfterAPressWaitsSoThePressKeepsItsPosition) {
  feed.PushPointer({10, 10});
  feed.PushMouseButton(0, true);
  feed.PushPointer({50, 10});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(50, 10, 0));
}

TEST_F(MouseTest, TapPressesThisFrameAndReleasesTheNext) {
  feed.Tap({100, 200});
  Frame();
  ExpectButton(0, {true, true, false});
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
  Frame();
  ExpectButton(0, {false, false, true});
  Frame();
  ExpectButton(0, {false, false, false});
}

// Each tap takes a press frame and a release frame, so two taps need four of the six frames. The
// move of the second tap must not overtake the first press, or both would be read at (2, 2).
TEST_F(MouseTest, TwoTapsInOneFrameAreBothSeenAtTheirOwnPositions) {
  feed.Tap({1, 1});
  feed.Tap({2, 2});
  std::vector<Vector3> presses;
  for (int i = 0; i < 6; ++i) {
    Frame();
    if (Input::GetMouseButtonDown(0)) presses.push_back(Input::mousePosition());
  }
  EXPECT_EQ(presses, (std::vector<Vector3>{{1, 1, 0}, {2, 2, 0}}));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// A bad index is refused by the queries and also at the push itself, before a frame runs, so it
// never enters the queue.
TEST_F(MouseTest, InvalidButtonsAreRejected) {
  EXPECT_THROW(Input::GetMouseButton(5), std::out_of_range);
  EXPECT_THROW(Input::GetMouseButtonDown(-1), std::out_of_range);
  EXPECT_THROW(feed.PushMouseButton(7, true), std::out_of_range);
}

// Clearing before the frame drops the press along with the release, so no half of the tap remains.
TEST_F(MouseTest, ClearedFeedAppliesNothing) {
  feed.Tap({5, 5});
  feed.Clear();
  Frame();
  ExpectButton(0, {false, false, false});
}

}  // namespace
}  // namespace gw
