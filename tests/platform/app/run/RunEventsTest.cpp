/*
 * Checks the JSON lines a run writes for outside readers. While a RunEventOutput lives, emitted
 * events and Debug log lines go to its stream, one object per line; the tests write to a string
 * stream and parse it back. The output, the log sink and the quit request are shared by the whole
 * process, so each test has to leave them as it found them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/run/Application.h"
#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"

namespace gw {
namespace {

// Each line is parsed on its own, so a line break left unescaped in a text would cut an object in
// two and make the parse throw.
std::vector<nlohmann::json> Lines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(RunEventsTest, EventsAndLogLinesBecomeJsonLinesWithTheFrame) {
  Engine engine;
  std::ostringstream out;
  {
    RunEventOutput output(out);
    // Three frames have run by the time anything is written, which is why each expected object
    // carries frame 3.
    engine.Run(3);
    RunEvents::Emit("win", {{"level", 3}, {"gold", 12.5}, {"perfect", true}, {"title", "Town \"7\""}});
    Debug::LogWarning("There is no target point for area => A\n(second line)");
    Debug::LogError("bad");
    Debug::Log("Level Started 3");
  }
  const std::vector<nlohmann::json> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 4u) << out.str();
  const nlohmann::json win = {{"frame", 3},   {"type", "event"}, {"name", "win"},        {"level", 3},
                              {"gold", 12.5}, {"perfect", true}, {"title", "Town \"7\""}};
  // Parsed objects compare equal whatever the order of their members, so the order is checked on
  // the raw text at the end.
  EXPECT_EQ(lines[0], win);
  const nlohmann::json warning = {{"frame", 3},
                                  {"type", "log"},
                                  {"level", "warning"},
                                  {"text", "There is no target point for area => A\n(second line)"}};
  EXPECT_EQ(lines[1], warning);
  EXPECT_EQ(lines[2]["level"], "error");
  EXPECT_EQ(lines[3]["level"], "log");
  // The event's fixed members come first, as readers of the stream expect.
  EXPECT_EQ(out.str().rfind("{\"frame\":3,\"type\":\"event\",\"name\":\"win\",", 0), 0u);
}

TEST(RunEventsTest, ControlCharactersAndNonFiniteNumbersStayValidJson) {
  std::string text;
  // The literal is split after \x01 because the hex escape would otherwise swallow the c. The
  // length 6 counts a, tab, b, \x01, c and one backslash.
  RunEvents::AppendJsonString(text, std::string("a\tb\x01"
                                                "c\\",
                                                6));
  EXPECT_EQ(nlohmann::json::parse(text), std::string("a\tb\x01"
                                                     "c\\",
                                                     6));
  const std::string line =
      RunEvents::EventLine("odd", {{"speed", std::numeric_limits<double>::infinity()}, {"count", 7u}});
  const nlohmann::json parsed = nlohmann::json::parse(line);
  // JSON has no way to write infinity, so the value becomes null and the line still parses.
  EXPECT_TRUE(parsed["speed"].is_null());
  EXPECT_EQ(parsed["count"], 7);
}

TEST(RunEventsTest, WithoutAnOutputNothingIsWrittenAndTheLogSinkComesBack) {
  EXPECT_FALSE(RunEvents::enabled());
  RunEvents::Emit("lose");  // goes nowhere
  // Installed before the output, so this is the log sink that has to be back once the output is
  // gone.
  LogCapture capture;
  {
    std::ostringstream out;
    RunEventOutput output(out);
    EXPECT_TRUE(RunEvents::enabled());
    // Only one output may exist at a time. The refused second one must not disturb the first,
    // which still receives the next log line.
    EXPECT_THROW(RunEventOutput second(out), std::logic_error);
    Debug::Log("inside");
    EXPECT_NE(out.str().find("inside"), std::string::npos);
  }
  EXPECT_FALSE(RunEvents::enabled());
  Debug::Log("after");
  // The output takes the log over instead of copying it, so the capture misses what was logged
  // meanwhile.
  EXPECT_FALSE(capture.Contains("inside"));
  EXPECT_TRUE(capture.Contains("after"));
}

TEST(ApplicationTest, QuitRequestStaysUntilCleared) {
  // The request is static and could be left over from an earlier test, so it is cleared before the
  // first check and again at the end.
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
}  // namespace gw
