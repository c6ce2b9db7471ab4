/*
 * Checks what the tracker writes to the log and which event names it forms from the watched-video
 * counters. The counters live in the shared SaveManager, so a test sets one there first and then
 * asks the tracker.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "services/save/SaveManager.h"
#include "services/tracking/Tracker.h"

namespace TrackingTests {

using Tessaly::SaveManager::SaveManager;
using Tracking::Tracker;

class TrackerTest : public ::testing::Test {
 protected:
  // Declared first, so the engine is in place when the I() calls below run.
  gw::Engine engine;
  Tracker& tracker = Tracker::I();
  SaveManager& saves = SaveManager::I();
};

TEST_F(TrackerTest, TrackLogsOnlyWhenEnabled) {
  gw::LogCapture log;
  tracker.Track("level_start", 3);
  EXPECT_TRUE(log.lines().empty());
  tracker.logsEnabled = true;
  tracker.Track("level_start");
  EXPECT_TRUE(log.Contains("tracking event level_start"));
}

struct MilestoneCase {
  bool rewarded;
  int count;
  // Empty when the count is not a milestone and no name is formed.
  std::optional<std::string> name;
};

class TrackerMilestoneTest : public TrackerTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(TrackerMilestoneTest, FormsNamesOnMilestonesOnly) {
  const MilestoneCase c = GetParam();
  if (c.rewarded) {
    saves.watchedRewardedCount = c.count;
    EXPECT_EQ(tracker.TrackWatchedRewarded(), c.name);
  } else {
    saves.watchedInterCount = c.count;
    EXPECT_EQ(tracker.TrackWatchedInterCount(), c.name);
  }
}

// The two kinds have separate milestones: 6 forms a name for rewarded videos but not for the
// others. A milestone must be matched exactly, so 9 gives nothing just before 10, and a count of 0
// gives nothing either.
INSTANTIATE_TEST_SUITE_P(Milestones, TrackerMilestoneTest,
                         ::testing::Values(MilestoneCase{true, 9, std::nullopt},
                                           MilestoneCase{true, 10, "Watched 10 Rewarded Video"},
                                           MilestoneCase{true, 6, "Watched 6 Rewarded Video"},
                                           MilestoneCase{true, 30, std::nullopt},
                                           MilestoneCase{false, 4, std::nullopt},
                                           MilestoneCase{false, 6, std::nullopt},
                                           MilestoneCase{false, 40, "Watched 40 Fullscreen Video"},
                                           MilestoneCase{false, 0, std::nullopt}));

// The rewarded line appears although this test does not turn logsEnabled on.
TEST_F(TrackerTest, RewardedCheckLogsItsLineInterCheckDoesNot) {
  gw::LogCapture log;
  tracker.TrackWatchedInterCount();
  EXPECT_TRUE(log.lines().empty());
  tracker.TrackWatchedRewarded();
  EXPECT_TRUE(log.Contains("Tracking Watched Rewarded"));
}

}  // namespace TrackingTests
