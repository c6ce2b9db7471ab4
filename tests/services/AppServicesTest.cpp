#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/analytics/AnalyticsService.h"
#include "platform/app/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/AppServices.h"
#include "services/save/SaveManager.h"

namespace AppServicesTests {

class AppServicesTest : public ::testing::Test {
 protected:
  AppServicesTest() { std::filesystem::remove_all(folder); }
  ~AppServicesTest() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gw-app-" + std::to_string(::getpid()));
  gw::Engine engine;
};

TEST_F(AppServicesTest, EverythingPersistentLandsInTheDataFolder) {
  const auto remote = folder / "remote.json";
  std::filesystem::create_directories(folder);
  std::ofstream(remote) << R"({"car_accident_config": "{}"})";
  {
    services::AppServices app({.dataDir = folder / "data", .remoteConfig = remote});
    Tessaly::SaveManager::SaveManager::SaveValue("PlayerData", 3);
    gw::PlayerPrefs::SetInt("Level", 2);
    gw::AnalyticsService::LevelStarted(2);
    EXPECT_TRUE(gw::RemoteConfigService::HasKey("car_accident_config"));
  }
  EXPECT_FALSE(gw::RemoteConfigService::HasKey("car_accident_config")) << "released with the services";
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "analytics.jsonl"));
  services::AppServices again({.dataDir = folder / "data", .remoteConfig = std::nullopt});
  EXPECT_EQ(again.store().Load("PlayerData"), "3");
  EXPECT_EQ(gw::PlayerPrefs::GetInt("Level", 1), 2);
}

TEST_F(AppServicesTest, UnusableRemoteConfigurationIsAClearError) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "remote.json") << "[]";
  try {
    services::AppServices app({.dataDir = folder / "data", .remoteConfig = folder / "remote.json"});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("expected an object"), std::string::npos) << e.what();
  }
}

}  // namespace AppServicesTests
