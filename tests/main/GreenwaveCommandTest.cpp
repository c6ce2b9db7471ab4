// The executable as a player or a script runner uses it: its options, its exit codes and what it prints.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/save/DataFolderLock.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

using Outcome = gw::testing::CommandOutcome;

// Googletest builds a new fixture object for each test, so a test starts with its own folder_ and
// no saved progress from its neighbours. Calls of Run within one test do share data_, which the
// read-only and FIFO tests depend on.
class GreenwaveCommandTest : public ::testing::Test {
 protected:
  // Runs greenwave with `arguments` (shell syntax); `streams` picks what is captured.
  Outcome Run(const std::string& arguments, const std::string& streams = "2>/dev/null",
              const std::string& environment = "") const {
    // The environment text stands ahead of the executable, so it may be NAME=value pairs or a
    // wrapper such as env or setpriv that starts the game. The single quotes keep spaces in paths
    // whole; the paths themselves must hold no single quote.
    const std::string command = environment + " '" GW_GREENWAVE_EXE "' --data-dir '" + data_.string() + "' " +
                                arguments + " " + streams;
    return gw::testing::RunCommand(command);
  }

  // The path comes back already quoted for the shell, so callers append it to the arguments as it
  // is.
  std::string Script(const std::string& name, const std::string& text) const {
    return "'" + folder_.Write(name, text).string() + "'";
  }

  // Must stay declared before data_, which is built from its path; members are initialised in the
  // order of declaration.
  const gw::testing::TempFolder folder_{"command"};
  // Left for the game to make, as on a first run.
  const std::filesystem::path data_ = folder_.path() / "data";
};

// A line that is not JSON, an empty one included, is recorded as a failure and left out, so the
// caller still gets the good lines to look through.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << "not a JSON line: " << line;
    // Checked again because parse throws on bad input, which would end the test at its first bad
    // line.
    if (nlohmann::json::accept(line)) lines.push_back(nlohmann::json::parse(line));
  }
  return lines;
}

TEST_F(GreenwaveCommandTest, PrintsItsVersion) {
  const Outcome outcome = Run("--version");
  EXPECT_EQ(outcome.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; text after the version is allowed.
  EXPECT_EQ(outcome.output.rfind("greenwave " GW_VERSION_TEXT, 0), 0u) << outcome.output;
}

TEST_F(GreenwaveCommandTest, AHeadlessRunWithEventsPrintsOnlyJsonLines) {
  const std::string script =
      Script("tap.json", R"({"steps": [{"frame": 3, "tap": "Canvas/Button"}], "quitAfter": 20})");
  const Outcome outcome = Run("--headless --events --scene Sample --script " + script);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  const std::vector<nlohmann::json> lines = JsonLines(outcome.output);
  ASSERT_FALSE(lines.empty());
  bool clicked = false;
  for (const nlohmann::json& line : lines) {
    EXPECT_TRUE(line["frame"].is_number_integer()) << line;
    EXPECT_TRUE(line["type"] == "event" || line["type"] == "log") << line;
    if (line["type"] == "event" && line["name"] == "sample_clicked") clicked = true;
    // No --frames is given here, so the script's quitAfter is the limit that the frame numbers are
    // held to.
    EXPECT_LE(line["frame"].get<int>(), 20);
  }
  EXPECT_TRUE(clicked) << outcome.output;
}

// The terminal shows the game's informational lines only when asked; warnings and errors always.
TEST_F(GreenwaveCommandTest, InformationalLinesShowOnlyWithVerbose) {
  // The shell applies redirections from left to right: standard error first joins the captured
  // output, then standard output alone is dropped. In the opposite order both would be dropped and
  // the search below would pass on nothing.
  const Outcome quiet = Run("--headless --frames 3", "2>&1 >/dev/null");
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.output.find("level_configFalse"), std::string::npos) << quiet.output;
  const Outcome verbose = Run("--headless --frames 3 --verbose", "2>&1 >/dev/null");
  EXPECT_EQ(verbose.exitCode, 0);
  EXPECT_NE(verbose.output.find("level_configFalse"), std::string::npos) << verbose.output;
  // The default streams keep standard output only, so this finds the line among the events,
  // without --verbose.
  const Outcome events = Run("--headless --frames 3 --events");
  EXPECT_NE(events.output.find("level_configFalse"), std::string::npos) << "--events keeps every line";
}

TEST_F(GreenwaveCommandTest, AFailedScriptStepIsAnEventAndAFailingExit) {
  // The script is a bare list here, with no quitAfter, so --frames 5 ends the run.
  const std::string script = Script("missing.json", R"([{"frame": 2, "tap": "Canvas/Nothing"}])");
  const Outcome outcome = Run("--headless --events --frames 5 --script " + script);
  EXPECT_EQ(outcome.exitCode, 1);
  // The text spans four neighbouring fields, so their order in the line is pinned too. The step is
  // given as a place in the script: /0 is the first entry of the list.
  EXPECT_NE(outcome.output.find(R"("frame":2,"type":"event","name":"script_error","step":"/0")"),
            std::string::npos)
      << outcome.output;
}

TEST_F(GreenwaveCommandTest, ABadScriptIsRefusedWithItsFileAndPlace) {
  // The frame is a string where a number belongs; in the expected place, /0 is the list entry and
  // /frame the field inside it.
  const std::string script = Script("bad.json", R"([{"frame": "soon", "key": "F1"}])");
  const Outcome outcome = Run("--headless --script " + script, "2>&1 >/dev/null");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find("bad.json: at /0/frame: expected a frame number, got string"),
            std::string::npos)
      << outcome.output;
}

TEST_F(GreenwaveCommandTest, TheWindowWithoutADisplayPointsToHeadless) {
  // env -u takes the variables away for this one command, so the result is the same on a machine
  // that has a display.
  const Outcome outcome =
      Run("--frames 1", "2>&1 >/dev/null", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  // A missing display has its own code, 2, apart from the 1 that bad options and scripts give, so
  // a caller can tell them apart.
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_NE(outcome.output.find("--headless"), std::string::npos) << outcome.output;
}

TEST_F(GreenwaveCommandTest, AnUnknownSceneIsNamed) {
  const Outcome outcome = Run("--headless --frames 1 --scene Nowhere", "2>&1 >/dev/null");
  EXPECT_EQ(outcome.exitCode, 1);
  // The whole list is matched, order included, so adding or moving a scene changes this text.
  // Sample comes fourth, which agrees with the build index 3, counted from 0, in SampleSceneTest.
  EXPECT_NE(outcome.output.find(
                "there is no scene \"Nowhere\" (scenes: Boot, Loading, PlayScene, Sample, ParkingScene)"),
            std::string::npos)
      << outcome.output;
}

TEST_F(GreenwaveCommandTest, ASecondCopyOnTheSameDataFolderNamesItAndFails) {
  std::filesystem::create_directories(data_);
  // The test process itself plays the first copy. The lock has to stay in scope until Run returns,
  // and its folder is made beforehand because the fixture leaves that to the game.
  const gw::DataFolderLock firstCopy(data_);
  const Outcome outcome = Run("--headless --frames 1", "2>&1 >/dev/null");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(
      outcome.output.find("the data folder " + data_.string() + " is in use by another copy of the game"),
      std::string::npos)
      << outcome.output;
}

// A save.db the game may not write to: the win is still shown and the run ends well, the failure is named
// at start, and nothing pretends to be saved. As root the game runs as nobody, for whom the mode counts.
TEST_F(GreenwaveCommandTest, AReadOnlySaveDatabaseStillLetsTheLevelBeWon) {
  // An ordinary first run creates save.db. It stops at frame 300, ahead of the tap at 420 that
  // win.json adds, so the level is still there to be won.
  ASSERT_EQ(Run("--headless --frames 300 --script " +
                Script("menu.json", R"([{"frame": 250, "tapScreen": [270, 655]}])"))
                .exitCode,
            0);
  // The second run may be under another user, who must be able to enter both folders and write to
  // what is in them; that leaves the mode of save.db as the one obstacle.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::all);
  std::filesystem::permissions(data_, std::filesystem::perms::all);
  for (const auto& entry : std::filesystem::directory_iterator(data_)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
  }
  // Has to follow the loop, which has just opened save.db to everyone along with the other files.
  std::filesystem::permissions(data_ / "save.db", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
  // Root is not held back by permission bits, hence the change of user. setpriv then becomes the
  // game by exec, so the exit code seen is the game's own. For other users the text is empty and
  // the game runs directly.
  const std::string asPlayer = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  const std::string win = Script("win.json", R"({"steps": [{"frame": 250, "tapScreen": [270, 655]},
      {"frame": 420, "tapScreen": [362, 575]}], "quitAfter": 700})");
  // The assignment must come before setpriv, since the shell accepts NAME=value only ahead of the
  // command word; setpriv hands the environment on.
  const Outcome outcome =
      Run("--headless --events --script " + win, "2>/dev/null", "ASAN_OPTIONS=detect_leaks=0 " + asPlayer);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  bool warnedAtStart = false;
  bool won = false;
  for (const nlohmann::json& line : JsonLines(outcome.output)) {
    // The type is tested first so that text is read only from log lines: operator[] on a const
    // json object requires the key to exist. Both phrases must be in the same line.
    if (line["type"] == "log" && line["frame"] == 0 &&
        line["text"].get<std::string>().find("Progress could not be saved") != std::string::npos &&
        line["text"].get<std::string>().find("read-only") != std::string::npos)
      warnedAtStart = true;
    if (line["type"] == "event" && line["name"] == "win") {
      won = true;
      // This runs only if a win is reported, so the check of won after the loop is what keeps it
      // from being skipped unnoticed.
      EXPECT_EQ(line["saved"], false) << line;
    }
  }
  EXPECT_TRUE(warnedAtStart) << outcome.output;
  EXPECT_TRUE(won) << outcome.output;
}

// A FIFO stands where the game reads a file: the run must fail at once, naming it, instead of hanging.
TEST_F(GreenwaveCommandTest, AFifoInPlaceOfAFileIsNamedAndFailsTheRun) {
  std::filesystem::create_directories(data_);
  const std::filesystem::path fifoScript = folder_.path() / "script.json";
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // plain open would wait forever.
  ASSERT_EQ(::mkfifo((data_ / "save.db").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(fifoScript.c_str(), 0644), 0);
  const Outcome outcome = Run("--headless --frames 1", "2>&1 >/dev/null");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find((data_ / "save.db").string() + ": it is a FIFO, not a regular file"),
            std::string::npos)
      << outcome.output;
  // With the first FIFO still there, the second run could stop at save.db again and never name the
  // script.
  std::filesystem::remove(data_ / "save.db");
  const Outcome script =
      Run("--headless --frames 1 --script '" + fifoScript.string() + "'", "2>&1 >/dev/null");
  EXPECT_EQ(script.exitCode, 1);
  EXPECT_NE(script.output.find(fifoScript.string() + ": cannot be read: it is a FIFO"), std::string::npos)
      << script.output;
}

struct BadOption {
  const char* arguments;
  const char* message;  // part of what standard error says
};

TEST_F(GreenwaveCommandTest, EveryBadOptionExitsWithOneAndSaysWhy) {
  // Rows with a full sentence pin the accepted range, while rows such as --frames ten only ask
  // that the option be named. 1e300 is finite but above 1000000 and is echoed as 1e+300;
  // 99999999999 is above the frame limit of 2147483647; --seed lacks its value.
  const BadOption cases[] = {
      {"--seconds nan", "--seconds: expected a finite number of seconds from 0 to 1000000, got nan"},
      {"--seconds 1e300", "--seconds: expected a finite number of seconds from 0 to 1000000, got 1e+300"},
      {"--seconds -1", "got -1"},
      {"--frames -3", "--frames: expected a frame count from 0 to 2147483647, got -3"},
      {"--width 16384 --height 16384 --screenshot big.png",
       "--width: expected pixels from 1 to 4096, got 16384"},
      {"--height 0", "--height: expected pixels from 1 to 4096, got 0"},
      {"--frames ten", "--frames"},
      {"--frames 99999999999", "--frames"},
      {"--no-such-option", "--no-such-option"},
      {"--script /nonexistent/script.json", "--script"},
      {"--assets /nonexistent/assets", "--assets"},
      {"--seed", "--seed"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the arguments in
  // the message tell which row it was.
  for (const BadOption& c : cases) {
    const Outcome outcome = Run(std::string("--headless ") + c.arguments, "2>&1 >/dev/null");
    EXPECT_EQ(outcome.exitCode, 1) << c.arguments << ": " << outcome.output;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.arguments << ": " << outcome.output;
  }
}

TEST_F(GreenwaveCommandTest, HelpListsTheSurfaceCapAndExitsWithZero) {
  const Outcome outcome = Run("--help");
  EXPECT_EQ(outcome.exitCode, 0);
  // The same cap of 4096 appears in the width and height rows of the bad options, so a new cap has
  // to be changed in both tests.
  EXPECT_NE(outcome.output.find("width in pixels, 1 to 4096"), std::string::npos) << outcome.output;
}

struct BadLevel {
  const char* file;
  const char* text;
  const char* arguments;
  const char* message;
};

TEST_F(GreenwaveCommandTest, ABadOrEmptyLevelFailsTheRunAndItsScreenIsStillDrawn) {
  // The first level has a field of the wrong type. The second has no such error but lacks its
  // environment, and is reached by starting in PlayScene.
  const BadLevel cases[] = {
      {"Level03.json", R"({"type": "Level", "fields": {"moveCount": "three"}})", "",
       "levels/Level03.json: at /fields/moveCount: expected an integer, got string"},
      {"Level01.json", R"({"type": "Level", "fields": {"levelName": "Bare"}})", "--scene PlayScene",
       "levels/Level01.json: at /fields/levelEnvironment: a level needs an environment to build"},
  };
  for (const BadLevel& c : cases) {
    const std::filesystem::path assets = folder_.path() / "assets";
    // Each row starts from a clean copy of the assets; otherwise the broken Level03.json of the
    // first row would still be present in the second run.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(GW_ASSETS, assets, std::filesystem::copy_options::recursive);
    folder_.Write(std::string("assets/levels/") + c.file, c.text);
    const std::string shot = (folder_.path() / "error.png").string();
    // Both rows write the same path, so a picture left by the first would satisfy the exists check
    // of the second.
    std::filesystem::remove(shot);
    const Outcome outcome = Run("--headless --frames 30 --assets '" + assets.string() + "' --screenshot '" +
                                    shot + "' " + c.arguments,
                                "2>&1");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the error screen is still drawn";
  }
}

}  // namespace
