#include <gtest/gtest.h>

#include <filesystem>

#include "installers/SettingsInstaller.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "services/ServiceTypes.h"

namespace InstallerTests {

// Every data asset the game ships loads without error.
TEST(AuthoredAssetsTest, EveryShippedDataAssetLoads) {
  Ombrin::Installers::RegisterInstallerTypes();
  services::RegisterServiceTypes();
  gw::Engine engine;
  gw::AssetDatabase assets{GW_ASSETS_DIR};
  int loaded = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(GW_ASSETS_DIR) / "data")) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = "data/" + entry.path().filename().string();
    EXPECT_NO_THROW(assets.LoadAsset(path)) << path;
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace InstallerTests

#include "platform/data/SceneList.h"
#include "platform/log/Debug.h"

namespace InstallerTests {

TEST(AuthoredAssetsTest, TheShippedSceneListLoadsEveryScene) {
  gw::Engine engine;
  gw::AssetDatabase assets{GW_ASSETS_DIR};
  gw::World& world = engine.world();
  world.SetBuildList(gw::LoadSceneList(assets));
  ASSERT_GE(world.buildList().size(), 3u);
  EXPECT_EQ(world.buildList()[1].name, "Loading");
  gw::LogCapture log;
  for (const auto& scene : world.buildList()) {
    world.LoadScene(scene.name);
    engine.Tick(1.f / 60);
    EXPECT_EQ(world.activeScene().name(), scene.name);
  }
  EXPECT_FALSE(log.Contains("", gw::LogType::Error)) << "every shipped scene loads cleanly";
}

}  // namespace InstallerTests
