// The executable as a player or a script runner uses it: its options, its exit codes and what it prints.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

using Outcome = gw::testing::CommandOutcome;

class GreenwaveCommandTest : public ::testing::Test {
 protected:
  // Runs greenwave with `arguments` (shell syntax); `streams` picks what is captured.
  Outcome Run(const std::string& arguments, const std::string& streams = "2>/dev/null",
              const std::string& environment = "") const {
    const std::string command = environment + " '" GW_GREENWAVE_EXE "' --data-dir '" + data_.string() + "' " +
                                arguments + " " + streams;
    return gw::testing::RunCommand(command);
  }

  std::string Script(const std::string& name, const std::string& text) const {
    return "'" + folder_.Write(name, text).string() + "'";
  }

  const gw::testing::TempFolder folder_{"command"};
  // Left for the game to make, as on a first run.
  const std::filesystem::path data_ = folder_.path() / "data";
};

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << "not a JSON line: " << line;
    if (nlohmann::json::accept(line)) lines.push_back(nlohmann::json::parse(line));
  }
  return lines;
}

TEST_F(GreenwaveCommandTest, PrintsItsVersion) {
  const Outcome outcome = Run("--version");
  EXPECT_EQ(outcome.exitCode, 0);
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
    EXPECT_LE(line["frame"].get<int>(), 20);
  }
  EXPECT_TRUE(clicked) << outcome.output;
}

TEST_F(GreenwaveCommandTest, AFailedScriptStepIsAnEventAndAFailingExit) {
  const std::string script = Script("missing.json", R"([{"frame": 2, "tap": "Canvas/Nothing"}])");
  const Outcome outcome = Run("--headless --events --frames 5 --script " + script);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find(R"("frame":2,"type":"event","name":"script_error","step":"/0")"),
            std::string::npos)
      << outcome.output;
}

TEST_F(GreenwaveCommandTest, ABadScriptIsRefusedWithItsFileAndPlace) {
  const std::string script = Script("bad.json", R"([{"frame": "soon", "key": "F1"}])");
  const Outcome outcome = Run("--headless --script " + script, "2>&1 >/dev/null");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find("bad.json: at /0/frame: expected a frame number, got string"),
            std::string::npos)
      << outcome.output;
}

TEST_F(GreenwaveCommandTest, TheWindowWithoutADisplayPointsToHeadless) {
  const Outcome outcome =
      Run("--frames 1", "2>&1 >/dev/null", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_NE(outcome.output.find("--headless"), std::string::npos) << outcome.output;
}

TEST_F(GreenwaveCommandTest, AnUnknownSceneIsNamed) {
  const Outcome outcome = Run("--headless --frames 1 --scene Nowhere", "2>&1 >/dev/null");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find("there is no scene \"Nowhere\" (scenes: Boot, Loading, PlayScene, Sample)"),
            std::string::npos)
      << outcome.output;
}

}  // namespace
