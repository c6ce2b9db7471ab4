#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"

namespace gw {
namespace {

struct MemoryBackend : PrefsBackend {
  PrefMap* stored;
  explicit MemoryBackend(PrefMap& target) : stored(&target) {}
  PrefMap Load() override { return *stored; }
  void Store(const PrefMap& values) override { *stored = values; }
};

class PlayerPrefsTest : public ::testing::Test {
 protected:
  PlayerPrefsTest() { PlayerPrefs::SetBackend(std::make_unique<MemoryBackend>(disk)); }
  ~PlayerPrefsTest() override { PlayerPrefs::SetBackend(nullptr); }
  PrefMap disk;
};

TEST_F(PlayerPrefsTest, DefaultsUntilSetThenValuesByType) {
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  PlayerPrefs::SetInt("Level", 4);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  PlayerPrefs::SetString("Name", "Ada");
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 4);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
  EXPECT_EQ(PlayerPrefs::GetInt("Name", -1), -1) << "a value of another type reads as the default";
}

TEST_F(PlayerPrefsTest, EveryChangeReachesTheBackendAndReloads) {
  PlayerPrefs::SetInt("Level", 9);
  EXPECT_EQ(std::get<int>(disk.at("Level")), 9);
  PlayerPrefs::SetBackend(std::make_unique<MemoryBackend>(disk));
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 9);
  PlayerPrefs::DeleteKey("Level");
  EXPECT_FALSE(disk.contains("Level"));
}

}  // namespace
}  // namespace gw

#include "platform/log/Debug.h"
#include "platform/prefs/SaveStorePrefsBackend.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

TEST(SaveStorePrefsBackendTest, PreferencesLiveInTheSaveStoreAcrossRuns) {
  const testing::TempFolder temp{"prefs"};
  const std::filesystem::path& folder = temp.path();
  {
    SaveStore store(folder);
    PlayerPrefs::SetBackend(std::make_unique<SaveStorePrefsBackend>(store));
    PlayerPrefs::SetInt("Level", 6);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "Ada");
    PlayerPrefs::SetBackend(nullptr);
  }
  {
    SaveStore store(folder);
    PlayerPrefs::SetBackend(std::make_unique<SaveStorePrefsBackend>(store));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 6);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
    PlayerPrefs::SetBackend(nullptr);

    LogCapture log;
    store.Save(SaveStorePrefsBackend::kKey, "{broken");
    PlayerPrefs::SetBackend(std::make_unique<SaveStorePrefsBackend>(store));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_TRUE(store.HasKey(std::string(SaveStorePrefsBackend::kKey) + ".corrupt-1"));
    PlayerPrefs::SetBackend(nullptr);
  }
}

}  // namespace
}  // namespace gw
