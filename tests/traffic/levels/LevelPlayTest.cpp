/*
 * Plays levels from start to win by replaying a fixed list of timed taps for each. Every case
 * opens a fresh session, so no state passes from one level to the next. The waits are part of the
 * solution: a tap sent at another moment can meet different traffic.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "levelcheck/LevelSession.h"

namespace LevelTests {
using levelcheck::LevelSession;
namespace {

struct Step {
  float waitBefore;  // seconds
  const char* tap;   // path from the level's root
};

struct Solution {
  int level;  // position in the level list
  std::vector<Step> steps;
};

// Each wait counts from the previous tap, and the first from the session's start. Nothing runs
// after the last tap; the caller has to run on to the outcome.
void Play(LevelSession& session, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    session.RunSeconds(step.waitBefore);
    session.Tap(step.tap);
  }
}

class WinningSequence : public ::testing::TestWithParam<Solution> {};

TEST_P(WinningSequence, WinsTheLevel) {
  LevelSession session(GW_ASSETS_DIR, GetParam().level);
  Play(session, GetParam().steps);
  session.RunUntilOutcome(15.f);
  EXPECT_TRUE(session.Won()) << session.Report();
  EXPECT_FALSE(session.Lost());
}

// The waits add up: for level 5 the taps fall at 2, 3.5 and 5 seconds, and the blue convoy is
// tapped twice, before and after the yellow one.
INSTANTIATE_TEST_SUITE_P(
    EveryLevel, WinningSequence,
    ::testing::Values(Solution{0, {{2.f, "Lights/Light"}}},
                      Solution{1,
                               {{2.f, "CarAreas/Blues/Car_Blue_1"}, {0.5f, "CarAreas/Yellows/Car_Yellow_1"}}},
                      Solution{2, {{2.f, "Lights/FirstLight"}, {2.f, "Lights/SecondLight"}}},
                      Solution{3, {{2.f, "Lights/Light"}}},
                      Solution{4, {{2.f, "CarAreas/BackGreens/Car_Green_1"}, {2.f, "Lights/Light"}}},
                      Solution{5,
                               {{2.f, "CarAreas/Blues/Car_Blue_1"},
                                {1.5f, "CarAreas/Yellows/Car_Yellow_1"},
                                {1.5f, "CarAreas/Blues/Car_Blue_1"}}},
                      Solution{6, {{2.f, "CarAreas/Oranges/Car_Orange_1"}, {2.f, "Lights/LockedLight"}}},
                      Solution{7, {{2.f, "CarAreas/Pinks/Car_Pink_1"}, {3.f, "Lights/Light"}}},
                      Solution{8,
                               {{2.f, "CarAreas/YellowBuses/Bus_Yellow_1"},
                                {2.5f, "CarAreas/RedTrucks/Truck_Red_1"},
                                {2.f, "CarAreas/Purples/Car_Purple_1"}}}),
    [](const ::testing::TestParamInfo<Solution>& param) {
      // Test names must be unique, so a level can have one solution here. Position 0 becomes
      // Level1.
      return "Level" + std::to_string(param.param.level + 1);
    });

}  // namespace
}  // namespace LevelTests
