#include <gtest/gtest.h>

#include <filesystem>

#include "main/game/GameContent.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"

namespace InstallerTests {

// Every data asset the game ships loads without error, with every game type registered.
TEST(AuthoredAssetsTest, EveryShippedDataAssetLoads) {
  game::RegisterGameContent();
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
