// Kills the headless game with SIGKILL at seeded random moments around a scripted win of level 1, restarts
// it on the same data folder and checks what the store kept: a sound database, records that read back,
// and a win that is all or nothing (the gold is paid exactly when the level advanced, by the win's
// reward), never lost once the game reported it saved; settings toggles are kept in order. The kill moments
// spread around the win by the time a reference run took to get there; where a kill lands changes which
// outcome a round sees, never the verdict. GW_KILL_ROUNDS sets the number of rounds (20 by default).
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "platform/save/ChildProcess.h"
#include "platform/save/SaveStore.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Level 1 won by a script: the play button, then the level's one light; the win comes at about frame 684.
constexpr const char* kWinScript =
    R"({"steps": [{"frame": 250, "tapScreen": [270, 655]}, {"frame": 420, "tapScreen": [362, 575]}],
        "quitAfter": 720})";

// Sound, then vibration, switched in the settings of level 1, each toggle saved at once.
constexpr const char* kSettingsScript =
    R"({"steps": [{"frame": 250, "tapScreen": [270, 655]},
                  {"frame": 300, "tap": "MainCanvas/GamePanel/TopBar/SettingsButton"},
                  {"frame": 340, "tap": "MainCanvas/SettingsPanel/Card/SoundRow/Toggle"},
                  {"frame": 350, "tap": "MainCanvas/SettingsPanel/Card/VibrationRow/Toggle"}],
        "quitAfter": 370})";

struct Settings {
  bool soundOff = false;
  bool vibrationOff = false;
  bool operator==(const Settings&) const = default;
};

struct Progress {
  int gold = 0;
  int realLevel = 0;
  int fakeLevel = 0;
  bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
  return out << "{gold " << p.gold << ", level " << p.realLevel << "/" << p.fakeLevel << "}";
}

// The greenwave process with its standard output on a pipe, read line by line.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& data, const std::filesystem::path& script)
      : process_([&] { return Exec(data, script); }) {
    output_.CloseWrite();
  }

  // The next line, or nothing at the end of the output or once `deadline` passes.
  std::optional<std::string> ReadLine(Clock::time_point deadline) {
    for (;;) {
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd wait{output_.ReadEnd(), POLLIN, 0};
      if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(output_.ReadEnd(), chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  int Wait() { return process_.Wait(); }
  int Kill() { return process_.Kill(); }

 private:
  int Exec(const std::filesystem::path& data, const std::filesystem::path& script) {
    ::dup2(output_.WriteEnd(), STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ::execl(GW_GREENWAVE_EXE, GW_GREENWAVE_EXE, "--headless", "--events", "--data-dir", data.c_str(),
            "--script", script.c_str(), static_cast<char*>(nullptr));
    return 127;
  }

  gw::test::Pipe output_;  // made before the process, which inherits it
  gw::test::ChildProcess process_;
  std::string buffer_;
};

bool IsEvent(const nlohmann::json& line, const char* name) {
  return line.value("type", "") == "event" && line.value("name", "") == name;
}

int Rounds() {
  const char* text = std::getenv("GW_KILL_ROUNDS");
  return text ? std::atoi(text) : 20;
}

class KillLoopTest : public ::testing::Test {
 protected:
  // The progress as the next start of the game would load it; fails the test on anything unreadable.
  Progress Saved() const {
    const gw::SaveStore store(data_);
    EXPECT_EQ(store.CheckIntegrity(), "ok");
    const auto player = nlohmann::json::parse(store.Load("PlayerData").value_or("{}"), nullptr, false);
    const auto level = nlohmann::json::parse(store.Load("LevelData").value_or("{}"), nullptr, false);
    EXPECT_TRUE(player.is_object() && level.is_object()) << "a record that does not read back";
    if (!player.is_object() || !level.is_object()) return {};
    return {player.value("GoldAmount", 0), level.value("RealLevelIndex", 0),
            level.value("FakeLevelIndex", 0)};
  }

  Settings SavedSettings() const {
    const auto player = nlohmann::json::parse(gw::SaveStore(data_).Load("PlayerData").value_or("{}"));
    return {player.value("IsSoundOff", false), player.value("IsVibrationOff", false)};
  }

  // Puts the player back on level 1, keeping the gold and everything else, so each round wins level 1.
  void BackToLevelOne() const {
    gw::SaveStore store(data_);
    auto level = nlohmann::json::parse(store.Load("LevelData").value_or("{}"));
    level["RealLevelIndex"] = 0;
    level["FakeLevelIndex"] = 0;
    store.Save("LevelData", level.dump());
  }

  struct Run {
    Clock::duration toWin{};  // from the level start to the win
    Clock::duration toEnd{};  // from the level start to the end of the output
    int reward = 0;
    bool winSeen = false;
    bool winSaved = false;
    int exit = 0;
  };

  // Runs the game until it ends, or kills it `killAfter` past the level start.
  Run Play(std::optional<Clock::duration> killAfter, const std::filesystem::path& script) {
    GameProcess game(data_, script);
    Run run;
    const Clock::time_point limit = Clock::now() + std::chrono::minutes(2);
    std::optional<Clock::time_point> started;
    for (;;) {
      const Clock::time_point deadline = started && killAfter ? *started + *killAfter : limit;
      const std::optional<std::string> text = game.ReadLine(deadline);
      if (!text) break;
      const auto line = nlohmann::json::parse(*text, nullptr, false);
      if (IsEvent(line, "level_started")) started = Clock::now();
      if (IsEvent(line, "win")) {
        run.winSeen = true;
        run.winSaved = line.value("saved", false);
        run.reward = line.value("reward", 0);
        if (started) run.toWin = Clock::now() - *started;
      }
    }
    if (started) run.toEnd = Clock::now() - *started;
    run.exit = killAfter && started ? game.Kill() : game.Wait();
    return run;
  }

  const gw::testing::TempFolder folder_{"kill-loop"};
  const std::filesystem::path data_ = folder_.path() / "data";
  const std::filesystem::path winScript_ = folder_.Write("win.json", kWinScript);
  const std::filesystem::path settingsScript_ = folder_.Write("settings.json", kSettingsScript);
};

TEST_F(KillLoopTest, AWinKilledAtAnyMomentIsSavedWholeOrNotAtAll) {
  const Run reference = Play(std::nullopt, winScript_);
  ASSERT_EQ(reference.exit, 0);
  ASSERT_TRUE(reference.winSeen && reference.winSaved) << "the script no longer wins level 1";
  ASSERT_GT(reference.reward, 0);

  std::mt19937 random(20251226);
  std::uniform_real_distribution<double> aroundTheWin(0.8, 1.2);
  int wonRounds = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    BackToLevelOne();
    const Progress before = Saved();
    const auto killAfter =
        std::chrono::duration_cast<Clock::duration>(reference.toWin * aroundTheWin(random));
    const Run run = Play(killAfter, winScript_);
    const Progress after = Saved();
    const Progress won{before.gold + reference.reward, 1, 1};
    ASSERT_TRUE(after == before || after == won) << "before " << before << ", after " << after;
    if (run.winSaved) {
      ASSERT_EQ(after, won) << "a win reported saved was lost";
    }
    if (after == won) ++wonRounds;
  }
  std::cout << "kill loop: " << rounds << " rounds, " << wonRounds << " with the win saved, "
            << rounds - wonRounds << " killed before it\n";
}

// Each toggle is saved whole and in order: a kill keeps the settings as they were before some toggle,
// never the vibration switched without the sound switched before it, and never disturbs the progress.
TEST_F(KillLoopTest, SettingsKilledWhileSavingKeepEveryEarlierToggle) {
  const Run reference = Play(std::nullopt, settingsScript_);
  ASSERT_EQ(reference.exit, 0);
  std::mt19937 random(20251227);
  std::uniform_real_distribution<double> duringTheToggles(0.3, 1.0);
  int roundsWithBoth = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Progress progress = Saved();
    const Settings before = SavedSettings();
    const Settings sound{!before.soundOff, before.vibrationOff};
    const Settings both{!before.soundOff, !before.vibrationOff};
    Play(std::chrono::duration_cast<Clock::duration>(reference.toEnd * duringTheToggles(random)),
         settingsScript_);
    const Settings after = SavedSettings();
    ASSERT_TRUE(after == before || after == sound || after == both) << "the vibration toggle landed alone";
    ASSERT_EQ(Saved(), progress);
    if (after == both) ++roundsWithBoth;
  }
  std::cout << "settings kill loop: " << rounds << " rounds, " << roundsWithBoth
            << " with both toggles saved\n";
}

}  // namespace
