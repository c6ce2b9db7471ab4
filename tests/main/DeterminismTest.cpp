// The same script on the same seed plays the same game: the scripted win of level 1 gives the same state
// hash (every object's pose and every declared component field, reals rounded) frame by frame, run after
// run, and in the debug (sanitized, -O0) and optimised builds alike.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

// Tap play, then the level's one light; its cars arrive and the level is won at about frame 684.
constexpr const char* kLevelOneWin =
    R"({"steps": [{"frame": 250, "tapScreen": [270, 655]}, {"frame": 420, "tapScreen": [362, 575]}],
        "quitAfter": 720})";
constexpr int kFrames = 720;

struct Trace {
  std::vector<std::string> hashes;  // one per frame, in frame order
  bool won = false;
  int exitCode = -1;
  std::string output;
};

class DeterminismTest : public ::testing::Test {
 protected:
  // Plays the scripted win with `executable` on a data folder of its own (a first run).
  Trace Play(const std::filesystem::path& executable) {
    const std::filesystem::path data = folder_.path() / ("data-" + std::to_string(runs_++));
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + executable.string() +
                                "' --headless --events" + " --state-hash --seed 7 --data-dir '" +
                                data.string() + "' --script '" + script_.string() + "' 2>&1";
    const gw::testing::CommandOutcome run = gw::testing::RunCommand(command);
    Trace trace;
    trace.exitCode = run.exitCode;
    trace.output = run.output;
    std::istringstream in(trace.output);
    for (std::string line; std::getline(in, line);) {
      if (!nlohmann::json::accept(line)) continue;
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["type"] != "event") continue;
      if (event["name"] == "state") trace.hashes.push_back(event["hash"].get<std::string>());
      if (event["name"] == "win") trace.won = true;
    }
    return trace;
  }

  // Both traces are whole wins; the first frame where they part, if any, is named.
  static void ExpectSame(const Trace& a, const Trace& b, const std::string& what) {
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    EXPECT_TRUE(a.won && b.won) << what;
    ASSERT_EQ(a.hashes.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(b.hashes.size(), static_cast<size_t>(kFrames));
    for (size_t frame = 0; frame < a.hashes.size(); ++frame) {
      ASSERT_EQ(a.hashes[frame], b.hashes[frame]) << what << " part at frame " << frame + 1;
    }
  }

  const gw::testing::TempFolder folder_{"determinism"};
  const std::filesystem::path script_ = folder_.Write("win.json", kLevelOneWin);
  int runs_ = 0;
};

TEST_F(DeterminismTest, TheScriptedWinOfLevelOneHashesAlikeFrameByFrameOnEveryRun) {
  const Trace first = Play(GW_GREENWAVE_EXE);
  const Trace second = Play(GW_GREENWAVE_EXE);
  ExpectSame(first, second, "two runs of this build");
  // The hash follows the play: the menu, the cars driving off and the win screen all change it.
  const std::set<std::string> distinct(first.hashes.begin(), first.hashes.end());
  EXPECT_GT(distinct.size(), 200u);
}

TEST_F(DeterminismTest, TheDebugAndOptimisedBuildsPlayTheSameGame) {
  const std::filesystem::path source = GW_SOURCE_DIR;
  const std::filesystem::path dev = source / "build/dev/src/main/greenwave";
  const std::filesystem::path release = source / "build/release/src/main/greenwave";
  for (const auto& executable : {dev, release}) {
    if (!std::filesystem::exists(executable))
      GTEST_SKIP() << executable << " is not built (cmake --build --preset dev / release)";
  }
  ExpectSame(Play(dev), Play(release), "the dev and release builds");
}

}  // namespace
