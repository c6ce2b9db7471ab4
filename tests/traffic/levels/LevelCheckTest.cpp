// The level checker finds nothing to complain about in the shipped levels, and names what would spoil one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flow/camera/CameraController.h"
#include "levelcheck/LevelChecks.h"
#include "levelcheck/LevelSession.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/light/TrafficLightController.h"

namespace LevelTests {
namespace {

using levelcheck::LevelSession;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& problem) { return problem.find(what) != std::string::npos; });
}

// The shipped level list; a level added to it is checked once it is counted here.
constexpr int kShippedLevels = 60;

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsClean) {
  LevelSession session(GW_ASSETS_DIR, GetParam());
  EXPECT_EQ(session.levelCount(), kShippedLevels);
  session.RunSeconds(2.f);  // the camera's opening move
  const std::vector<std::string> problems = levelcheck::CheckLevel(session);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(LevelCheckTest, ShippedLevel, ::testing::Range(0, kShippedLevels),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param + 1);
                         });

TEST(LevelCheckTest, NamesWhatWouldSpoilALevel) {
  LevelSession session(GW_ASSETS_DIR, 0);
  session.RunSeconds(2.f);
  CarAreaController& reds = session.Area("Reds");
  reds.targets.clear();
  session.Get<TrafficLightController>("Lights/Light").isLocked = true;
  gw::Transform& last = reds.carControllers.back()->transform();
  last.SetPosition(last.position() + gw::Vector3(4.f, 0.f, 0.f));

  const std::vector<std::string> problems = levelcheck::CheckLevel(session);
  EXPECT_TRUE(Mentions(problems, "CarAreas/Reds: the convoy has no target")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "Lights/Light: is padlocked and no key unlocks it")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "Car_Red_3: stands off the road")) << Joined(problems);
  EXPECT_FALSE(Mentions(problems, "Car_Red_1: stands off the road")) << Joined(problems);
}

// The junction level as every level was framed before the camera fitted itself: the authored view puts
// the turning buses under the title and the experience bar, which the checker names.
TEST(LevelCheckTest, TheAuthoredViewOfTheJunctionLevelPutsItsTurnsUnderTheTopBar) {
  LevelSession session(GW_ASSETS_DIR, 3);
  session.RunSeconds(2.f);
  ASSERT_TRUE(levelcheck::CheckLevel(session).empty()) << Joined(levelcheck::CheckLevel(session));
  auto* rig = gw::FindObjectOfType<CameraController>();
  ASSERT_NE(rig, nullptr);
  rig->transform().SetPosition(session.definition().cameraPosition);
  rig->playCamera->orthographicSize = session.definition().cameraDistance;
  const std::vector<std::string> problems = levelcheck::CheckLevel(session);
  EXPECT_TRUE(
      Mentions(problems, "CarAreas/PinkBuses: a turn of its route: leaves the safe area below the top bar"))
      << Joined(problems);
}

// A landscape window and a window resized during play keep every level in view below the top bar.
TEST(LevelCheckTest, ALandscapeOrResizedWindowKeepsTheLevelInView) {
  struct Window {
    int width, height;
  };
  for (const Window window : {Window{1280, 720}, Window{960, 960}, Window{400, 1000}}) {
    for (const int level : {3, 7, 29}) {
      SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " level " +
                   std::to_string(level + 1));
      LevelSession session(GW_ASSETS_DIR, level);
      session.RunSeconds(0.5f);
      gw::Screen::SetSize(window.width, window.height);  // as the window app does on a resize
      session.RunSeconds(1.5f);
      std::vector<std::string> problems = levelcheck::CheckLevel(session);
      gw::Screen::SetSize(gw::Screen::kDefaultWidth, gw::Screen::kDefaultHeight);
      // A wider window shows more road at the sides, where the convoys' last targets may come into view.
      std::erase_if(problems, [](const std::string& p) {
        return p.find("the final target is on the screen") != std::string::npos;
      });
      EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
  }
}

// Nonsense content: one edit of a copy of the shipped assets, and the problem the checker must name.
struct BadContent {
  const char* file;
  const char* from;
  const char* to;
  const char* problem;
};

TEST(LevelCheckTest, NamesNonsenseContentWithItsFileAndPlace) {
  const BadContent cases[] = {
      {"templates/vehicles/Car.json", R"("speed": 4.5, "rotationSpeed")", R"("speed": 0, "rotationSpeed")",
       "CarAreas/Reds/Car_Red_1: the path follower's speed is 0; a car needs a speed above 0 to drive"},
      {"templates/vehicles/Car.json", R"("speed": 4.5, "rotationSpeed")", R"("speed": -2, "rotationSpeed")",
       "the path follower's speed is -2"},
      {"data/LevelCoinContainer.json", "[50, 60", "[50, -60",
       "data/LevelCoinContainer.json: at /fields/LevelCoinList/1: a reward of -60 gold; rewards are 0 or "
       "more"},
      {"data/LevelCoinContainer.json", R"("InfiniteCoinAmount": 150)", R"("InfiniteCoinAmount": -1)",
       "data/LevelCoinContainer.json: at /fields/InfiniteCoinAmount: a reward of -1 gold"},
      {"data/LevelSOContainer.json", R"({"asset": "levels/Level03.json"})", "null",
       "data/LevelSOContainer.json: at /fields/LevelSOList/2: no level (null)"},
      {"scenes/Boot.json", R"("nextSceneBuildIndex": 1)", R"("nextSceneBuildIndex": 7)",
       "Scene with build index 7 couldn't be loaded because it has not been added to the build settings "
       "(asked by "
       "BootLoader.nextSceneBuildIndex on 'Boot/Boot Loader')"},
      {"scenes/PlayScene.json", R"("minFitSize": 6)", R"("minFitSize": 40)",
       "the level leaves most of the screen empty: its content spans"},
      {"scenes/PlayScene.json", R"("maxFitSize": 16)", R"("maxFitSize": 2)",
       "CarAreas/Reds/Car_Red_3: leaves the safe area below the top bar"},
  };
  for (const BadContent& c : cases) {
    const gw::testing::TempFolder folder("bad-content");
    const std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::copy(GW_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    std::ifstream in(assets / c.file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.file << " lacks " << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    std::ofstream(assets / c.file) << text;

    LevelSession session(assets, 0);
    std::vector<std::string> problems = levelcheck::CheckGameData(session);
    for (std::string& problem : levelcheck::CheckLevel(session)) problems.push_back(std::move(problem));
    EXPECT_TRUE(Mentions(problems, c.problem)) << c.to << ":\n" << Joined(problems);
  }
}

}  // namespace
}  // namespace LevelTests
