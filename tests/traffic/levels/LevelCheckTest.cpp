// The level checker finds nothing to complain about in the shipped levels, and names what would spoil one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelcheck/LevelChecks.h"
#include "levelcheck/LevelSession.h"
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
constexpr int kShippedLevels = 9;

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

}  // namespace
}  // namespace LevelTests
