// The whole shipped pack in the default run: one booted game, each level judged by gw_solve --verify in
// a process of its own, four levels side by side (each playing two attempts at once). Every level must
// be won, in the par its file records, not without the mechanic it teaches, and with no timed pair of taps
// that wins where waiting would lose. The teaching levels also have tests of their own (PackTeachingTest).
#include <numeric>
#include <string>
#include <vector>

#include "PackProof.h"
#include "solve/ParallelJudge.h"

namespace solve {
namespace {

TEST(ShippedPack, EveryLevelIsProvedAsItsFileRecords) {
  levelcheck::LevelSession session(GW_ASSETS_DIR, 0);
  ASSERT_EQ(session.levelCount(), kPackSize);
  VerdictOptions options;
  options.verify = true;
  options.limits.jobs = 2;
  std::vector<int> levels(kPackSize);
  std::iota(levels.begin(), levels.end(), 0);
  std::vector<int> judged;
  JudgeInParallel(session, levels, options, 4, [&](const LevelVerdict& verdict) {
    judged.push_back(verdict.index);
    std::string problems;
    for (const std::string& problem : verdict.problems) problems += "\n  " + problem;
    EXPECT_TRUE(verdict.problems.empty()) << VerdictRow(verdict) << problems;
  });
  EXPECT_EQ(judged, levels) << "every level, in the list's order";
}

}  // namespace
}  // namespace solve
