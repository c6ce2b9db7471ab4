/*
 * Checks how the JSON text of an input script becomes a sorted list of steps, and what is reported
 * when it cannot. Parse works on text and a file name, so most cases need nothing on disk; the
 * name is kept in the script and opens each error message. Load is given paths that cannot be read
 * as a script. Both report failure as a DataFileError that names the file and the reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/app/desktop/InputScript.h"
#include "platform/data/DataFileError.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

TEST(InputScriptTest, ReadsEveryKindOfStepInFrameOrder) {
  const InputScript script = InputScript::Parse("taps.json", R"([
    {"frame": 50, "key": "F1"},
    {"frame": 30, "tap": "Sample/Canvas/Button"},
    {"frame": 40, "tapScreen": [270, 480.5]},
    {"frame": 30, "key": "Space"}
  ])");
  // Sorting by frame turns the file's order of 50, 30, 40, 30 into 30, 30, 40, 50.
  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.file, "taps.json");
  EXPECT_FALSE(script.quitAfter);

  const ScriptStep& tap = script.steps[0];
  EXPECT_EQ(tap.frame, 30);
  EXPECT_EQ(tap.action, ScriptStep::Action::Tap);
  EXPECT_EQ(tap.objectPath, "Sample/Canvas/Button");
  // The pointer keeps the step's place in the file, not its place after sorting. This step comes
  // first in the list but was second in the file, hence /1.
  EXPECT_EQ(tap.pointer, "/1");
  // Steps of one frame keep their order in the file.
  EXPECT_EQ(script.steps[1].action, ScriptStep::Action::Key);
  EXPECT_EQ(script.steps[1].key, KeyCode::Space);
  EXPECT_EQ(script.steps[2].action, ScriptStep::Action::TapScreen);
  EXPECT_EQ(script.steps[2].screenPoint, Vector2(270.f, 480.5f));
  EXPECT_EQ(script.steps[3].key, KeyCode::F1);
  EXPECT_EQ(script.steps[3].frame, 50);
}

TEST(InputScriptTest, AnObjectHoldsTheStepsAndTheLastFrame) {
  const InputScript script =
      InputScript::Parse("run.json", R"({"steps": [{"frame": 0, "tap": "Canvas/Button"}], "quitAfter": 90})");
  ASSERT_EQ(script.steps.size(), 1u);
  // Pointers start at the root of the document, so the first step reads /steps/0 in this form and
  // /0 when the script is a bare list.
  EXPECT_EQ(script.steps[0].pointer, "/steps/0");
  EXPECT_EQ(script.quitAfter, 90);
  // The steps may be left out altogether, and 0 is a valid last frame.
  EXPECT_TRUE(InputScript::Parse("empty.json", R"({"quitAfter": 0})").steps.empty());
  EXPECT_TRUE(InputScript::Parse("empty.json", "[]").steps.empty());
}

struct BadScript {
  const char* text;
  const char* message;  // the whole message must contain this
};

TEST(InputScriptTest, BadScriptsNameTheFileThePlaceAndTheReason) {
  // The malformed text is 25 characters long, so column 26 is the point just past its end, where
  // the closing bracket is missing. A frame of 2.5 is refused for its kind and -1 for its range,
  // hence "got number" against "got -1". In the last case a~1b is the JSON Pointer spelling of the
  // key a/b, whose slash would otherwise read as a separator.
  const BadScript cases[] = {
      {R"([{"frame": 1, "tap": "A"})", "bad.json: malformed JSON at line 1, column 26"},
      {R"("taps")", "bad.json: at /: expected a list of steps or"},
      {R"({"step": []})", "bad.json: at /step: unknown member of a script"},
      {R"({"steps": {}})", "bad.json: at /steps: expected a list of steps, got object"},
      {R"({"steps": [], "quitAfter": -5})", "at /quitAfter: expected a frame number from 0, got -5"},
      {R"([3])", "at /0: expected a step object, got 3"},
      {R"([{"tap": "A"}])", "at /0: expected a step with a \"frame\""},
      {R"([{"frame": 2.5, "tap": "A"}])", "at /0/frame: expected a frame number, got number"},
      {R"([{"frame": -1, "tap": "A"}])", "at /0/frame: expected a frame number from 0, got -1"},
      {R"([{"frame": 1}])", "at /0: expected exactly one of \"tap\", \"tapScreen\" or \"key\", got 0"},
      {R"([{"frame": 1, "tap": "A", "key": "F1"}])", "at /0: expected exactly one of"},
      {R"([{"frame": 1, "tap": "A", "wait": 3}])", "at /0/wait: unknown member of a step"},
      {R"([{"frame": 1, "tap": ""}])",
       "at /0/tap: expected an object path such as \"Canvas/Button\", got \"\""},
      {R"([{"frame": 1, "tap": 7}])", "at /0/tap: expected an object path"},
      {R"([{"frame": 1, "tapScreen": [1]}])", "at /0/tapScreen: expected a screen point [x, y] in pixels"},
      {R"([{"frame": 1, "tapScreen": ["a", 2]}])", "at /0/tapScreen: expected a screen point"},
      {R"([{"frame": 1, "key": "Hyper"}])",
       "at /0/key: expected a key name such as \"F1\" or \"Space\", got \"Hyper\""},
      {R"([{"frame": 1, "tap": "A"}, {"frame": 1, "a/b": 1}])", "at /1/a~1b: unknown member"},
  };
  for (const BadScript& c : cases) {
    try {
      InputScript::Parse("bad.json", c.text);
      // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the test
      // and hide the remaining cases.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "script: " << c.text << "\nmessage: " << e.what();
      // A search limited to position 0 only matches at the start, so this checks the file name for
      // the cases whose expected text leaves it out.
      EXPECT_EQ(std::string(e.what()).rfind("bad.json: ", 0), 0u) << e.what();
    }
  }
}

// A FIFO given as the script would otherwise hang the run before its first frame.
TEST(InputScriptTest, AScriptThatIsNotAReadableFileIsNamedWithTheReason) {
  const testing::TempFolder temp{"script"};
  const std::filesystem::path fifo = temp.path() / "fifo.json";
  // Nothing writes to this FIFO, so a plain blocking open for reading would wait forever. The kind
  // of file has to be checked before it is opened.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  struct Case {
    std::filesystem::path file;
    std::string expected;
  };
  const Case cases[] = {
      {"/nonexistent/greenwave-script.json",
       "/nonexistent/greenwave-script.json: cannot be read: it does not exist"},
      {fifo, fifo.string() + ": cannot be read: it is a FIFO, not a regular file"},
      {temp.path(), temp.path().string() + ": cannot be read: it is a folder, not a regular file"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::Load(c.file);
      ADD_FAILURE() << "loaded " << c.file;
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.what(), c.expected);
    }
  }
}

}  // namespace
}  // namespace gw
