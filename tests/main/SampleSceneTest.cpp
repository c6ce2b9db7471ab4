/*
 * Runs the sample scene headlessly in the test's own process and then inspects the world it leaves
 * behind: scene, camera, cars, title and button. The options come from one helper, and the tap
 * tests add a script file to them before making the runner. Lookups such as GameObject::Find and
 * Camera::main() go through global state, so they come after Run and while the runner is still in
 * scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "main/sample/SampleLabelButton.h"
#include "main/sample/SampleTypes.h"
#include "platform/app/desktop/HeadlessRunner.h"
#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/TempFolder.h"

namespace gw::sample {
namespace {

// Registers the sample content first, so a runner made from these options can find the scene by
// name.
RunOptions SampleOptions(int frames) {
  RegisterSampleContent();
  RunOptions options;
  options.headless = true;
  options.frames = frames;
  options.scene = "Sample";
  return options;
}

TEST(SampleSceneTest, LoadsCleanlyByName) {
  // Made before the runner so that lines logged during its construction are captured as well.
  LogCapture log;
  HeadlessRunner runner(SampleOptions(2));
  ASSERT_EQ(runner.Run().exitCode, 0);
  for (const LogLine& line : log.lines()) EXPECT_NE(line.type, LogType::Error) << line.message;
  EXPECT_EQ(runner.runtime().world().GetSceneAt(0).name(), "Sample");
  // It is listed after the game's own scenes, so their build indices stay.
  EXPECT_EQ(runner.runtime().world().GetSceneAt(0).buildIndex(), 3);
}

TEST(SampleSceneTest, TheCarsAreInViewOfThePortraitCamera) {
  HeadlessRunner runner(SampleOptions(1));
  runner.Run();
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->transform().position(), Vector3(73.f, 0.f, 0.f));
  EXPECT_TRUE(camera->orthographic);
  const GameObject* cars = GameObject::Find("Cars");
  ASSERT_NE(cars, nullptr);
  ASSERT_EQ(cars->transform().childCount(), 3);
  for (const Transform* car : cars->transform().children()) {
    const Vector3 p = camera->WorldToScreenPoint(car->position());
    // A positive z means the car is in front of the camera; x and y alone could look right for a
    // point behind it.
    EXPECT_GT(p.z, 0.f) << car->name();
    // Comfortably inside the middle of the screen, clear of the title and the button.
    EXPECT_GT(p.x, 0.25f * Screen::width()) << car->name();
    EXPECT_LT(p.x, 0.75f * Screen::width()) << car->name();
    EXPECT_GT(p.y, 0.2f * Screen::height()) << car->name();
    EXPECT_LT(p.y, 0.8f * Screen::height()) << car->name();
  }
}

TEST(SampleSceneTest, TappingTheButtonByItsPathRewritesTheTitle) {
  RunOptions options = SampleOptions(40);
  const testing::TempFolder folder{"sample"};
  // The same button is named without and with its scene in front, and both forms must click it,
  // which gives the count of 2.
  const std::filesystem::path script = folder.Write("button.json", R"([
    {"frame": 5, "tap": "Canvas/Button"},
    {"frame": 20, "tap": "Sample/Canvas/Button"}
  ])");
  options.script = script;
  std::ostringstream out;
  RunResult result;
  {
    // The output is set up before the runner, and both are gone by the time out is read below.
    RunEventOutput events(out);
    HeadlessRunner runner(options);
    result = runner.Run();
    const auto* title = GameObject::Find("Canvas/Title")->GetComponent<TextLabel>();
    EXPECT_EQ(title->text(), "Green light! 2");
    EXPECT_EQ(GameObject::Find("Canvas/Button")->GetComponent<SampleLabelButton>()->clicks(), 2);
  }
  EXPECT_EQ(result.exitCode, 0);
  // The closing brace in the pattern makes clicks the last field and rules out longer numbers such
  // as 20.
  EXPECT_NE(out.str().find(R"("type":"event","name":"sample_clicked","clicks":2})"), std::string::npos)
      << out.str();
}

TEST(SampleSceneTest, ATapOnTheScreenPointOfTheButtonClicksItToo) {
  // Where the button is, as a screenshot would show it (top-left origin).
  HeadlessRunner probe(SampleOptions(1));
  // One frame is run just to have the button laid out; its rectangle then supplies the coordinates
  // for the second run.
  probe.Run();
  const Rect button = GameObject::Find("Canvas/Button")->GetComponent<RectTransform>()->screenRect();
  ASSERT_GT(button.width, 0.f);

  RunOptions options = SampleOptions(10);
  const testing::TempFolder folder{"sample"};
  // The first tap hits the centre of the button. The second, 5 pixels from the top, should miss
  // it, so a count of 1 shows that the position matters.
  const std::filesystem::path script = folder.Write(
      "point.json", "[{\"frame\": 2, \"tapScreen\": [" + std::to_string(button.center().x) + ", " +
                        std::to_string(button.center().y) + "]}, {\"frame\": 5, \"tapScreen\": [270, 5]}]");
  options.script = script;
  HeadlessRunner runner(options);
  EXPECT_EQ(runner.Run().exitCode, 0);
  EXPECT_EQ(GameObject::Find("Canvas/Button")->GetComponent<SampleLabelButton>()->clicks(), 1);
}

}  // namespace
}  // namespace gw::sample
