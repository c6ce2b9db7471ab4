/*
 * Starts the game's services on a temporary data folder and checks what they leave on disk, what
 * they refuse and what they let go of when they end. A test constructs AppServices, uses the
 * static service classes it sets up, and destroys it by closing a scope or resetting an optional.
 * Building a second instance on the same folder then plays the part of a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/AppServices.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"

namespace AppServicesTests {

class AppServicesTest : public ::testing::Test {
 protected:
  const gw::testing::TempFolder folder{"app"};
  // Initialised from folder, so it must stay declared after it. Nothing here creates this
  // subfolder on disk.
  const std::filesystem::path data = folder.path() / "data";
  gw::Engine engine;
};

TEST_F(AppServicesTest, EverythingPersistentLandsInTheDataFolder) {
  const auto remote = folder.Write("remote.json", R"({"car_accident_config": "{}"})");
  {
    // The inner scope ends these services before the checks below. While they lived, the second
    // instance on the same folder would be refused as in use.
    services::AppServices app({.dataDir = data, .remoteConfig = remote});
    Tessaly::SaveManager::SaveManager::SaveValue("PlayerData", 3);
    gw::PlayerPrefs::SetInt("Level", 2);
    gw::AnalyticsService::LevelStarted(2);
    EXPECT_TRUE(gw::RemoteConfigService::HasKey("car_accident_config"));
  }
  EXPECT_FALSE(gw::RemoteConfigService::HasKey("car_accident_config")) << "released with the services";
  EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));
  services::AppServices again({.dataDir = data, .remoteConfig = std::nullopt});
  EXPECT_EQ(again.store().Load("PlayerData"), "3");
  // The fallback of 1 differs from the saved 2, so a lost value cannot pass.
  EXPECT_EQ(gw::PlayerPrefs::GetInt("Level", 1), 2);
}

TEST_F(AppServicesTest, UnusableRemoteConfigurationIsAClearError) {
  const auto remote = folder.Write("remote.json", "[]");
  try {
    services::AppServices app({.dataDir = data, .remoteConfig = remote});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("expected an object"), std::string::npos) << e.what();
  }
}

// The start-up path of the game: a number no double holds in the remote configuration is the same kind of
// clear error (file, place, reason), not the JSON library's bare exception.
TEST_F(AppServicesTest, ARemoteNumberNoDoubleHoldsIsAClearError) {
  // Column 41 is where 1e999 starts on the second line: two spaces, the quoted key, a colon, a
  // space and a brace fill 20 columns, the quoted member name ends at 38, then come a colon and a
  // space.
  const auto remote = folder.Write("remote.json", "{\n  \"popup_options\": {\"rateUsPopupLevel\": 1e999}\n}");
  try {
    services::AppServices app({.dataDir = data, .remoteConfig = remote});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), remote.string() +
                                         ": at /popup_options/rateUsPopupLevel: expected a number within the "
                                         "range of a double, got 1e999 (line 2, column 41)");
  }
}

// Two copies on one data folder would overwrite each other's records: the second is refused, naming the
// folder, until the first lets go.
TEST_F(AppServicesTest, ASecondCopyOnTheSameDataFolderIsRefused) {
  // An optional lets the test end the first instance midway, which a plain local could not do.
  std::optional<services::AppServices> first(
      std::in_place, services::AppServicesOptions{.dataDir = data, .remoteConfig = std::nullopt});
  try {
    services::AppServices second({.dataDir = data, .remoteConfig = std::nullopt});
    FAIL() << "a second copy opened the data folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("the data folder " + data.string() + " is in use"),
              std::string::npos)
        << e.what();
  }
  first.reset();
  services::AppServices again({.dataDir = data, .remoteConfig = std::nullopt});
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "greenwave.lock"));
}

}  // namespace AppServicesTests
