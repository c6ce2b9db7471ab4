// The solver on the teaching levels, whose answers are known: the par, the first taps that lose, the
// mechanic a level cannot be won without, and the replay that reaches the same state every time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "levelcheck/LevelSession.h"
#include "solve/Playthrough.h"
#include "solve/Solver.h"

namespace solve {
namespace {

// One game run serves every level a test plays.
class SolverTest : public ::testing::Test {
 protected:
  levelcheck::LevelSession session{GW_ASSETS_DIR, 0};
};

TEST_F(SolverTest, ReplayingTheSameTapsReachesTheSameState) {
  Playthrough play(session, 1);  // two convoys with no light
  const std::vector<std::string> taps = play.Candidates();
  ASSERT_EQ(taps.size(), 2u) << "one head car per convoy";
  const Tap first = play.TapNow(taps[0]);
  ASSERT_EQ(play.Settle(), Outcome::Playing);
  const std::string key = play.StateKey();
  EXPECT_EQ(play.Replay({first}), Outcome::Playing);
  EXPECT_EQ(play.StateKey(), key);
  EXPECT_EQ(play.Candidates().size(), 1u) << "the convoy that left offers no tap";
}

TEST_F(SolverTest, NotesTheMechanicsAnAttemptUses) {
  Playthrough play(session, 4);                // the back convoy joins the front one
  ASSERT_EQ(play.Settle(), Outcome::Playing);  // as the search does before its first tap
  play.TapNow("CarAreas/BackGreens/Car_Green_1");
  play.Settle();
  EXPECT_EQ(play.mechanicsUsed(), unsigned{kMerge});

  play.Replay({});
  EXPECT_EQ(play.mechanicsUsed(), 0u) << "a replay starts afresh";
  EXPECT_THROW(play.TapNow("CarAreas/Nobody/Car_1"), std::runtime_error);

  Playthrough crash(session, 5);  // the blue convoy drives over the key into the yellows
  ASSERT_EQ(crash.Settle(), Outcome::Playing);
  crash.TapNow("CarAreas/Blues/Car_Blue_1");
  EXPECT_EQ(crash.Settle(), Outcome::Playing) << "a soft accident goes on";
  EXPECT_EQ(crash.mechanicsUsed(), unsigned{kCrash | kKey});
}

struct Known {
  int level;  // position in the level list
  int par;
  int losingFirstTaps;
};

class SolverKnownLevels : public SolverTest, public ::testing::WithParamInterface<Known> {};

TEST_P(SolverKnownLevels, FindsTheParAndTheLosingFirstTaps) {
  Solver solver(session, GetParam().level);
  const SolveResult result = solver.Solve();
  ASSERT_TRUE(result.solved);
  EXPECT_EQ(result.par, GetParam().par);
  EXPECT_EQ(static_cast<int>(result.winningTaps.size()), result.par);
  EXPECT_EQ(result.losingFirstTaps, GetParam().losingFirstTaps);
  EXPECT_GE(result.states, 1);
}

INSTANTIATE_TEST_SUITE_P(TeachingLevels, SolverKnownLevels,
                         ::testing::Values(Known{0, 1, 0}, Known{1, 2, 0}, Known{2, 2, 0}, Known{4, 2, 0},
                                           Known{7, 2, 1}),
                         [](const ::testing::TestParamInfo<Known>& param) {
                           return "Level" + std::to_string(param.param.level + 1);
                         });

TEST_F(SolverTest, ForbiddingTheTaughtMechanicLeavesNoWin) {
  Solver merge(session, 4);
  EXPECT_FALSE(merge.Solve(kMerge).solved) << "the back convoy's own way is closed by road works";
  Solver crash(session, 5);
  EXPECT_FALSE(crash.Solve(kCrash).solved) << "the key lies before the padlocked convoy in the way";
  Solver key(session, 6);
  EXPECT_FALSE(key.Solve(kKey).solved);
  EXPECT_TRUE(key.Solve(kMerge | kCrash).solved) << "the key level needs neither";
}

TEST_F(SolverTest, AMoveBudgetCutsTheWinsThatWasteAMove) {
  Solver solver(session, 8);
  const SolveResult result = solver.Solve();
  ASSERT_TRUE(result.solved);
  EXPECT_EQ(result.par, 3);
  EXPECT_TRUE(result.anyLoss) << "a crash spends a move, and the fourth release loses";
  EXPECT_GT(result.deadEnds, 0);
}

}  // namespace
}  // namespace solve
