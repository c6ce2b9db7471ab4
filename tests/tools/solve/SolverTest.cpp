// The solver on the teaching levels, whose answers are known: the par, the first taps that lose, the
// mechanic a level cannot be won without, and the replay that reaches the same state every time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "levelcheck/LevelSession.h"
#include "solve/ForkedAttempts.h"
#include "solve/LevelVerdict.h"
#include "solve/Playthrough.h"
#include "solve/Solver.h"

namespace solve {
namespace {

// One game run serves every level a test plays.
class SolverTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the playthroughs and solvers inside one test
  // share this session, but no two tests do.
  levelcheck::LevelSession session{GW_ASSETS_DIR, 0};
};

// The state key is the measure of sameness: it is read after a live tap has settled, then compared
// with the key that a replay of the recorded tap reaches.
TEST_F(SolverTest, ReplayingTheSameTapsReachesTheSameState) {
  Playthrough play(session, 1);  // two convoys with no light
  const std::vector<std::string> taps = play.Candidates();
  ASSERT_EQ(taps.size(), 2u) << "one head car per convoy";
  const Tap first = play.TapNow(taps[0]);
  ASSERT_EQ(play.Settle(), Outcome::Playing);
  const std::string key = play.StateKey();
  // Replay leaves the playthrough standing in the state it reached, so the key and the candidates
  // below are read with no Settle in between.
  EXPECT_EQ(play.Replay({first}), Outcome::Playing);
  EXPECT_EQ(play.StateKey(), key);
  EXPECT_EQ(play.Candidates().size(), 1u) << "the convoy that left offers no tap";
}

// Mechanics are bits in one unsigned mask. The checks compare the whole mask, so a mechanic noted
// by mistake fails the test just as a missed one does.
TEST_F(SolverTest, NotesTheMechanicsAnAttemptUses) {
  Playthrough play(session, 4);                // the back convoy joins the front one
  ASSERT_EQ(play.Settle(), Outcome::Playing);  // as the search does before its first tap
  play.TapNow("CarAreas/BackGreens/Car_Green_1");
  play.Settle();
  EXPECT_EQ(play.mechanicsUsed(), unsigned{kMerge});

  // An empty tap list goes back to the start, which must also clear the merge noted above.
  play.Replay({});
  EXPECT_EQ(play.mechanicsUsed(), 0u) << "a replay starts afresh";
  EXPECT_THROW(play.TapNow("CarAreas/Nobody/Car_1"), std::runtime_error);

  Playthrough crash(session, 5);  // the blue convoy drives over the key into the yellows
  ASSERT_EQ(crash.Settle(), Outcome::Playing);
  crash.TapNow("CarAreas/Blues/Car_Blue_1");
  EXPECT_EQ(crash.Settle(), Outcome::Playing) << "a soft accident goes on";
  EXPECT_EQ(crash.mechanicsUsed(), unsigned{kCrash | kKey});
}

// Each report from a forked attempt is checked against a replay of the same taps in this process,
// comparing outcome, key, candidates, mechanics and frame.
TEST_F(SolverTest, AForkedAttemptReachesTheStateAReplayOfItsTapsReaches) {
  Playthrough play(session, 4);
  // The empty replay is evaluated as an argument, so the playthrough is back at its untapped start
  // before the constructor's body runs.
  ForkedAttempts attempts(play, play.Replay({}), 2);
  const AttemptReport start = attempts.Report(ForkedAttempts::kStart);
  ASSERT_EQ(start.candidates.size(), 2u);
  const int front = attempts.Branch(ForkedAttempts::kStart, {Tap{start.candidates[0], start.frame}});
  const int back = attempts.Branch(ForkedAttempts::kStart, {Tap{start.candidates[1], start.frame}});
  for (const int id : {back, front}) {  // read out of order: each report is its own attempt's
    const AttemptReport report = attempts.Report(id);
    ASSERT_TRUE(report.error.empty()) << report.error;
    ASSERT_EQ(report.taps.size(), 1u);
    EXPECT_EQ(play.Replay(report.taps), report.outcome);
    EXPECT_EQ(play.StateKey(), report.key);
    EXPECT_EQ(play.Candidates(), report.candidates);
    EXPECT_EQ(play.mechanicsUsed(), report.mechanics);
    EXPECT_EQ(play.frame(), report.frame);
  }
  // The next tap has to come from the front attempt's own report, because its candidates and frame
  // are those of the state being continued. With no candidate left, at(0) throws and the test
  // fails.
  const int twice =
      attempts.Branch(front, {Tap{attempts.Report(front).candidates.at(0), attempts.Report(front).frame}});
  // The second report gives the tap added by that branch, so the full path is the front attempt's
  // taps followed by this one.
  std::vector<Tap> taps = attempts.Report(front).taps;
  taps.push_back(attempts.Report(twice).taps.at(0));
  EXPECT_EQ(play.Replay(taps), attempts.Report(twice).outcome) << "an attempt goes on from another one";

  const AttemptReport gone =
      attempts.Report(attempts.Branch(ForkedAttempts::kStart, {Tap{"CarAreas/Nobody/Car_1", start.frame}}));
  EXPECT_NE(gone.error.find("CarAreas/Nobody/Car_1"), std::string::npos)
      << "reported, not thrown across processes";
}

// The two limits differ only in their last value, 1 against 4. The counts of states, attempts,
// frames and dead ends must match too, so running side by side may not change which work is
// counted.
TEST_F(SolverTest, TheAnswersDoNotDependOnHowManyAttemptsRunAtOnce) {
  Solver one(session, 8, SolveLimits{4000, 1, 1});
  const SolveResult alone = one.Solve();
  Solver four(session, 8, SolveLimits{4000, 1, 4});
  const SolveResult together = four.Solve();
  EXPECT_EQ(Describe(alone.winningTaps), Describe(together.winningTaps));
  EXPECT_EQ(alone.states, together.states);
  EXPECT_EQ(alone.attempts, together.attempts);
  EXPECT_EQ(alone.frames, together.frames);
  EXPECT_EQ(alone.deadEnds, together.deadEnds);
}

// One expected answer per level. Known{7, 2, 1}, for example, is shown as Level8: two taps win it,
// and one of the possible first taps loses.
struct Known {
  int level;  // position in the level list
  int par;
  int losingFirstTaps;
};

// The fixture base supplies the session and the parameter interface supplies GetParam.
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

// Each entry reads level index, par, losing first taps. Among these levels only index 7 has a
// first tap that loses.
INSTANTIATE_TEST_SUITE_P(TeachingLevels, SolverKnownLevels,
                         ::testing::Values(Known{0, 1, 0}, Known{1, 2, 0}, Known{2, 2, 0}, Known{4, 2, 0},
                                           Known{7, 2, 1}),
                         [](const ::testing::TestParamInfo<Known>& param) {
                           return "Level" + std::to_string(param.param.level + 1);
                         });

// The mask given to Solve names the mechanics a win may not use. The key level is solved twice
// with one solver, so a ban from the first call must not linger in the second.
TEST_F(SolverTest, ForbiddingTheTaughtMechanicLeavesNoWin) {
  Solver merge(session, 4);
  EXPECT_FALSE(merge.Solve(kMerge).solved) << "the back convoy's own way is closed by road works";
  Solver crash(session, 5);
  EXPECT_FALSE(crash.Solve(kCrash).solved) << "the key lies before the padlocked convoy in the way";
  Solver key(session, 6);
  EXPECT_FALSE(key.Solve(kKey).solved);
  EXPECT_TRUE(key.Solve(kMerge | kCrash).solved) << "the key level needs neither";
}

// The win takes three taps, yet the search must also meet at least one loss and one dead end,
// which shows that the budget really prunes.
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
