/*
 * Loads the scenes of the shipped build list one after another in a single engine, ticks one frame
 * in each and then looks through the captured log for error lines.
 */
#include <gtest/gtest.h>

#include "main/game/GameContent.h"
#include "main/sample/SampleTypes.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/SceneList.h"
#include "platform/log/Debug.h"

namespace {

TEST(ShippedScenesTest, EverySceneOfTheListLoadsCleanly) {
  game::RegisterGameContent();
  gw::sample::RegisterSampleContent();
  gw::Engine engine;
  gw::AssetDatabase assets{GW_ASSETS_DIR};
  gw::World& world = engine.world();
  world.SetBuildList(gw::LoadSceneList(assets));
  ASSERT_GE(world.buildList().size(), 3u);
  EXPECT_EQ(world.buildList()[1].name, "Loading");
  // Declared after the list is loaded, so what counts here is logged by the scene loads and their
  // ticks.
  gw::LogCapture log;
  for (const auto& scene : world.buildList()) {
    world.LoadScene(scene.name);
    engine.Tick(1.f / 60);
    EXPECT_EQ(world.activeScene().name(), scene.name);
  }
  for (const gw::LogLine& line : log.lines()) {
    EXPECT_NE(line.type, gw::LogType::Error) << line.message;
  }
}

}  // namespace
