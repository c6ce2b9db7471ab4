/*
 * Runs whole games without a window through HeadlessRunner and checks how a run starts, plays its
 * script, reports errors and ends. The tests take their options from ProbeOptions, which also
 * clears the presses and F1 frames a probe in the scene records during Update. Those records are
 * static, so they can be read after Run returns, but they pile up until the next reset. The frame
 * count, camera and world are read after the run too, while the runner is still in scope.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "DesktopTestSupport.h"
#include "platform/app/desktop/HeadlessRunner.h"
#include "platform/app/run/RunEvents.h"
#include "platform/data/DataFileError.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"

namespace gw::testing {
namespace {

// Parses each line of the text as one JSON document and keeps those of the given type, in output
// order. A line that is not JSON makes parse throw and fails the test, so nothing else may be
// written to the same stream.
std::vector<nlohmann::json> EventLines(const std::string& text, std::string_view type) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json parsed = nlohmann::json::parse(line);
    if (parsed["type"] == type) lines.push_back(std::move(parsed));
  }
  return lines;
}

struct BoundCase {
  std::optional<int> frames;
  std::optional<double> seconds;
  const char* script;  // empty for none
  int expectedFrames;
};

TEST(HeadlessRunnerTest, StopsAtTheFirstBoundReached) {
  // At 60 frames a second 0.5 s gives 30 frames, and 0.25 s gives 15, which comes before the 40
  // asked for beside it. A script's quitAfter competes in the same way: 7 comes before 20, but 70
  // loses to 5.
  const BoundCase cases[] = {
      {25, std::nullopt, "", 25},
      {std::nullopt, 0.5, "", 30},
      {40, 0.25, "", 15},
      {20, std::nullopt, R"({"quitAfter": 7})", 7},
      {5, std::nullopt, R"({"quitAfter": 70})", 5},
  };
  for (const BoundCase& c : cases) {
    RunOptions options = ProbeOptions();
    options.frames = c.frames;
    options.seconds = c.seconds;
    // The file is written for each case, but the runner is only told of it when the case has a
    // script. It is declared before the runner and so outlives it.
    const ScratchFile script("bound.json", c.script);
    if (*c.script) options.script = script.path();
    HeadlessRunner runner(options);
    const RunResult result = runner.Run();
    EXPECT_EQ(result.framesRun, c.expectedFrames) << c.script;
    EXPECT_EQ(Time::frameCount(), c.expectedFrames);
    EXPECT_EQ(result.exitCode, 0);
    // Reaching a bound does not count as a quit request, even when the bound came from the
    // script's quitAfter.
    EXPECT_FALSE(result.quitRequested);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 60.f);
  }
}

TEST(HeadlessRunnerTest, EndsInTheFrameTheGameAsksToQuit) {
  RunOptions options = ProbeOptions();
  options.scene = "Quitter";  // its probe quits in frame 12
  options.frames = 100;
  HeadlessRunner runner(options);
  const RunResult result = runner.Run();
  EXPECT_TRUE(result.quitRequested);
  // The frame that asks to quit is finished and counted, so the result is 12 and not 11.
  EXPECT_EQ(result.framesRun, 12);
  EXPECT_EQ(result.exitCode, 0);

  // The request belongs to that run: the next one starts afresh.
  options.scene = "Probe";
  options.frames = 3;
  // The first runner is still alive here, so a quit request left in shared state would cut this
  // run short of its 3 frames.
  HeadlessRunner next(options);
  EXPECT_EQ(next.Run().framesRun, 3);
}

TEST(HeadlessRunnerTest, StartsTheNamedSceneBeforeTheFirstFrame) {
  RunOptions options = ProbeOptions();
  // With a bound of 0 the scene is loaded but no frame is played, so the checks below see the
  // world as it stands before frame 1.
  options.frames = 0;
  HeadlessRunner runner(options);
  runner.Run();
  World& world = runner.runtime().world();
  ASSERT_EQ(world.sceneCount(), 1);
  EXPECT_EQ(world.GetSceneAt(0).name(), "Probe");
  EXPECT_NE(GameObject::Find("Props/Marker"), nullptr);
  EXPECT_EQ(Time::frameCount(), 0);
}

TEST(HeadlessRunnerTest, AnUnknownSceneOrABadScriptStopsTheRunBeforeItStarts) {
  RunOptions options = ProbeOptions();
  options.scene = "Nowhere";
  HeadlessRunner runner(options);
  // The scene name is looked up in Run, so only that call is inside the try. The script is read by
  // the constructor, which is why the second half wraps the construction instead.
  try {
    runner.Run();
    FAIL() << "ran an unknown scene";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "there is no scene \"Nowhere\" (scenes: Probe, Quitter, Broken, ToBroken, Lost)");
  }

  const ScratchFile script("bad.json", R"([{"frame": 1, "tap": "Probe", "hold": 2}])");
  options.script = script.path();
  try {
    HeadlessRunner bad(options);
    FAIL() << "accepted a bad script";
  } catch (const DataFileError& e) {
    EXPECT_EQ(std::string(e.what()), script.path().string() +
                                         ": at /0/hold: unknown member of a step "
                                         "(frame, tap, tapScreen, key)");
  }
}

struct LoadFailureCase {
  const char* scene;
  int framesRun;  // the run ends in the frame of the failure
  const char* error;
  const char* fileShown;  // the file the error screen names; empty for none
};

TEST(HeadlessRunnerTest, ASceneThatFailsToLoadEndsTheRunWithAnErrorScreen) {
  // Broken fails as the start scene, before any frame. The other two start properly and fail
  // later, and the frame of the failure is included in the count. Lost asks for build index 9 in a
  // list of 5, so there is no file to name.
  const LoadFailureCase cases[] = {
      {"Broken", 0, "scenes/Broken.json: at /objects/0/components/0/fields/quitAtFrame",
       "scenes/Broken.json"},
      {"ToBroken", 4, "scenes/Broken.json: at /objects/0/components/0/fields/quitAtFrame",
       "scenes/Broken.json"},
      {"Lost", 5,
       "Scene with build index 9 couldn't be loaded because it has not been added to the build settings "
       "(asked by RunProbe on 'Probe'); the build list has 5 scenes",
       ""},
  };
  for (const LoadFailureCase& c : cases) {
    RunOptions options = ProbeOptions();
    options.scene = c.scene;
    options.frames = 60;
    HeadlessRunner runner(options);
    const RunResult result = runner.Run();
    EXPECT_EQ(result.exitCode, 1) << c.scene;
    EXPECT_EQ(result.framesRun, c.framesRun) << c.scene;
    ASSERT_EQ(result.errors.size(), 1u) << c.scene;
    // The case holds only a part of the message, so it is searched for here. The message label
    // further down has to show the whole text.
    EXPECT_NE(result.errors[0].find(c.error), std::string::npos) << result.errors[0];
    const GameObject* file = GameObject::Find("Load Error/File");
    ASSERT_NE(file, nullptr) << c.scene;
    const std::string shown = *c.fileShown ? std::string("A bad file: ") + c.fileShown : "";
    EXPECT_EQ(file->GetComponent<TextLabel>()->text(), shown) << c.scene;
    EXPECT_EQ(GameObject::Find("Load Error/Message")->GetComponent<TextLabel>()->text(), result.errors[0]);
  }
}

TEST(HeadlessRunnerTest, ScriptTapsLandWhereTheCameraSeesTheObjectAndOnScreenPoints) {
  RunOptions options = ProbeOptions();
  options.frames = 30;
  // The first two steps must hit the same point, with or without the leading Probe in the path.
  const ScratchFile script("taps.json", R"([
    {"frame": 3, "tap": "Props/Marker"},
    {"frame": 10, "tap": "Probe/Props/Marker"},
    {"frame": 20, "tapScreen": [100, 200]},
    {"frame": 25, "key": "F1"}
  ])");
  options.script = script.path();
  HeadlessRunner runner(options);
  const RunResult result = runner.Run();
  ASSERT_EQ(result.exitCode, 0) << (result.errors.empty() ? "" : result.errors[0]);

  // The expected point is projected with the camera the run leaves behind. The world position (2,
  // 3, 0) has to match the marker in the fixture scene, so move both together.
  const Vector3 marker = Camera::main()->WorldToScreenPoint({2.f, 3.f, 0.f});
  ASSERT_EQ(RunProbe::presses.size(), 3u);
  // A step after N frames is pressed in frame N + 1.
  EXPECT_EQ(RunProbe::presses[0].frame, 4);
  // Only x and y come from the projected point, because a mouse position has z 0.
  EXPECT_EQ(RunProbe::presses[0].position, Vector3(marker.x, marker.y, 0.f));
  EXPECT_EQ(RunProbe::presses[1].frame, 11);
  EXPECT_EQ(RunProbe::presses[1].position, RunProbe::presses[0].position);
  // Screen points are written top-left like a screenshot; input reads them bottom-left.
  EXPECT_EQ(RunProbe::presses[2].position, Vector3(100.f, static_cast<float>(Screen::height() - 200), 0.f));
  EXPECT_EQ(RunProbe::f1Frames, std::vector<int>{26});
}

TEST(HeadlessRunnerTest, AStepThatCannotBePlayedIsReportedAndFailsTheRunAtTheEnd) {
  RunOptions options = ProbeOptions();
  options.frames = 12;
  // Steps 0, 1, 2, 5 and 6 fail, and steps 3 and 4 play. The far corner (540, 960) still counts as
  // on screen, while 961 is one past the edge.
  const ScratchFile script("missing.json", R"([
    {"frame": 2, "tap": "Props/Nothing"},
    {"frame": 4, "tap": "Hidden"},
    {"frame": 6, "tap": "Behind"},
    {"frame": 7, "tapScreen": [540, 960]},
    {"frame": 8, "tap": "Props/Marker"},
    {"frame": 9, "tapScreen": [-1, 10]},
    {"frame": 10, "tapScreen": [100, 961]}
  ])");
  options.script = script.path();
  std::ostringstream out;
  RunResult result;
  {
    // Made before the runner so that it outlives it. The inner scope ends both before the stream
    // is read, and the result is declared outside to survive them.
    RunEventOutput events(out);
    HeadlessRunner runner(options);
    result = runner.Run();
  }
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.framesRun, 12);          // the run went on
  EXPECT_EQ(RunProbe::presses.size(), 2u);  // the marker and the screen's far corner
  const std::string file = script.path().string();
  // Each error names its step by its index in the file. Behind projects to the exact centre of the
  // 540 x 960 screen and is still refused, so a point inside the screen's edges is not enough for
  // an object to be tapped.
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{
                file + ": at /0: no active object at \"Props/Nothing\"",
                file + ": at /1: no active object at \"Hidden\"",
                file + ": at /2: cannot tap \"Behind\": it is not on screen (projected to (270, 480))",
                file + ": at /5: cannot tap (-1, 10): it is off the 540 x 960 screen",
                file + ": at /6: cannot tap (100, 961): it is off the 540 x 960 screen",
            }));

  const std::vector<nlohmann::json> events = EventLines(out.str(), "event");
  ASSERT_EQ(events.size(), 5u) << out.str();
  EXPECT_EQ(events[0]["name"], "script_error");
  EXPECT_EQ(events[0]["frame"], 2);
  EXPECT_EQ(events[0]["step"], "/0");
  EXPECT_EQ(events[0]["reason"], "no active object at \"Props/Nothing\"");
  EXPECT_EQ(events[2]["frame"], 6);
  // Each failure is also an error line of the log.
  EXPECT_EQ(events[3]["frame"], 9);
  // Index 3 is the fourth failure, which is step 5 of the file, because steps 3 and 4 played and
  // left no event.
  EXPECT_EQ(events[3]["scriptFrame"], 9);
  const std::vector<nlohmann::json> logs = EventLines(out.str(), "log");
  ASSERT_EQ(logs.size(), 5u);
  EXPECT_EQ(logs[0]["level"], "error");
  EXPECT_EQ(logs[0]["text"], result.errors[0]);
}

}  // namespace
}  // namespace gw::testing
