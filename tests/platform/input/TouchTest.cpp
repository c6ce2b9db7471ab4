/*
 * Checks the touch list that Input offers, which is fed both by the left mouse button, acting as
 * finger 0, and by touches pushed with their own ids. A touch begins, moves or rests, and then
 * ends or is cancelled; the final phase is listed for one frame before the touch disappears.
 * Positions and deltas are read after a Frame() step, so they describe whole frames rather than
 * single events.
 */
#include <stdexcept>
#include <vector>

#include "InputTestSupport.h"

namespace gw {
namespace {

using TouchTest = InputTest;

// Collects the phases in list order, so a single comparison checks the number of touches, their
// order and their phases.
std::vector<TouchPhase> Phases() {
  std::vector<TouchPhase> phases;
  for (const Touch& t : Input::touches()) phases.push_back(t.phase);
  return phases;
}

TEST_F(TouchTest, MouseActsAsFingerZeroThroughEveryPhase) {
  feed.PushPointer({10, 10});
  feed.PushMouseButton(0, true);
  Frame();
  // GetTouch throws for an index beyond the list, so the count is asserted before the touch is
  // read.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // The delta is the change since the previous frame: (14, 13) minus (10, 10) gives (4, 3).
  feed.PushPointer({14, 13});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));

  // The release carries no position, so the ended touch reports the last known one.
  feed.PushMouseButton(0, false);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(14, 13));

  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, OtherMouseButtonsAreNotTouches) {
  feed.PushMouseButton(1, true);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, FingersKeepTheirIdsAndPhases) {
  feed.PushTouch(1, TouchPhase::Began, {10, 10});
  feed.PushTouch(2, TouchPhase::Began, {50, 50});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));

  // Two moves of one finger merge into one frame: the position is the last one, and the delta
  // spans both, (60, 52) minus (50, 50). Finger 1 had no event and turns Stationary.
  feed.PushTouch(2, TouchPhase::Moved, {55, 50});
  feed.PushTouch(2, TouchPhase::Moved, {60, 52});
  Frame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Moved}));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(60, 52));
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 2));

  feed.PushTouch(1, TouchPhase::Canceled, {10, 10});
  feed.PushTouch(2, TouchPhase::Ended, {60, 52});
  Frame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Ended}));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, QuickFingerStillBeginsAndEndsOnSeparateFrames) {
  // Three events take two frames. Began has a frame to itself, so the move may not change its
  // position; Moved is never seen as a phase of its own, and its distance of (1, 1) shows up in
  // the delta of Ended.
  feed.PushTouch(3, TouchPhase::Began, {1, 1});
  feed.PushTouch(3, TouchPhase::Moved, {2, 2});
  feed.PushTouch(3, TouchPhase::Ended, {2, 2});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
  // The movement rides on the end, which reports where the finger left.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(2, 2));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(1, 1));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// The two zeros differ: PushTouch refuses finger id 0, while GetTouch(0) asks for the first list
// entry, which does not exist because the refused push added nothing.
TEST_F(TouchTest, FingerIdZeroBelongsToTheMouse) {
  EXPECT_THROW(feed.PushTouch(0, TouchPhase::Began, {}), std::invalid_argument);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

}  // namespace
}  // namespace gw
