// The whole shipped pack: one booted game, each level judged by gw_solve --verify in a process of its own,
// levels side by side (half the machine's threads, each level playing two attempts at once). Every level
// must be won, in the par its file records, not without the mechanic it teaches, and with no timed pair of
// taps that wins where waiting would lose. In the default run; the teaching levels also have tests of their
// own (PackTeachingTest).
#include <algorithm>
#include <numeric>
#include <string>
#include <thread>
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
  const int sideBySide = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
  JudgeInParallel(session, levels, options, sideBySide, [&](const LevelVerdict& verdict) {
    judged.push_back(verdict.index);
    std::string problems;
    for (const std::string& problem : verdict.problems) problems += "\n  " + problem;
    EXPECT_TRUE(verdict.problems.empty()) << VerdictRow(verdict) << problems;
  });
  EXPECT_EQ(judged, levels) << "every level, in the list's order";
}

}  // namespace
}  // namespace solve
