/*
 * Checks the static preference store twice: over a plain in-memory map, and over a JSON record
 * kept in a SaveStore folder. PlayerPrefs holds its backend for the whole process, so a test
 * installs its own with SetBackend and takes it out with nullptr before the map or store behind it
 * goes away. Installing a fresh backend stands in for a new run of the game, because values are
 * then read back from what was stored. The later tests write the record's text by hand to see how
 * broken or out-of-range values are loaded.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"

namespace gw {
namespace {

struct MemoryBackend : PrefsBackend {
  // Points at the fixture's map instead of owning it, so the contents outlive this backend and a
  // second one over the same map sees them.
  PrefMap* stored;
  explicit MemoryBackend(PrefMap& target) : stored(&target) {}
  PrefMap Load() override { return *stored; }
  // Replaces the whole map, so a key missing from values also disappears from the stored copy.
  void Store(const PrefMap& values) override { *stored = values; }
};

class PlayerPrefsTest : public ::testing::Test {
 protected:
  PlayerPrefsTest() { PlayerPrefs::SetBackend(std::make_unique<MemoryBackend>(disk)); }
  // A destructor's body runs before the members are destroyed, so the backend is taken out while
  // its pointer to disk is still valid.
  ~PlayerPrefsTest() override { PlayerPrefs::SetBackend(nullptr); }
  PrefMap disk;
};

TEST_F(PlayerPrefsTest, DefaultsUntilSetThenValuesByType) {
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
  // The read above passed a default, and handing one back must not store it.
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
  // Nothing asks for a save in between: the map must hold the value once SetInt returns, and as an
  // int, since std::get throws for another type.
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
    // Done while this store is still alive. The next block opens a second SaveStore on the same
    // folder, so its values can only come from what was written there.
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
    // This text does not parse, so the next backend starts without values, Level falls back to 1,
    // and a record appears under the key with ".corrupt-1" added.
    store.Save(SaveStorePrefsBackend::kKey, "{broken");
    PlayerPrefs::SetBackend(std::make_unique<SaveStorePrefsBackend>(store));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_TRUE(store.HasKey(std::string(SaveStorePrefsBackend::kKey) + ".corrupt-1"));
    PlayerPrefs::SetBackend(nullptr);
  }
}

// Stored values past their kind's range are left out with a warning (an int past 32 bits used to wrap, a
// float past a float's range was undefined), and a number no double holds keeps the record aside with the
// place and the reason.
TEST(SaveStorePrefsBackendTest, OutOfRangeValuesAreLeftOutWithAWarning) {
  const testing::TempFolder temp{"prefs-range"};
  SaveStore store(temp.path());
  struct Case {
    const char* stored;  // the value of "Level"
    // Which of level and volume is set tells the type that "Level" should read as; with neither
    // set, the key must be absent.
    std::optional<int> level;
    std::optional<float> volume;
    const char* warning;
  };
  // Both ends of the int range are kept and one past the top is left out. 18446744073709551615 is
  // 2^64 - 1 and -9223372036854775808 is -2^63, so they fit 64-bit integers but not 32-bit ones.
  // 1e300 fits a double but not a float, whose limit is about 3.4e38. The lowest int is written as
  // a subtraction because 2147483648 by itself is not an int.
  for (const Case c : {Case{"2147483647", 2147483647, std::nullopt, nullptr},
                       Case{"-2147483648", -2147483647 - 1, std::nullopt, nullptr},
                       Case{"2147483648", std::nullopt, std::nullopt, "outside the 32-bit range"},
                       Case{"18446744073709551615", std::nullopt, std::nullopt, "outside the 32-bit range"},
                       Case{"-9223372036854775808", std::nullopt, std::nullopt, "outside the 32-bit range"},
                       Case{"2.5", std::nullopt, 2.5f, nullptr},
                       Case{"1e300", std::nullopt, std::nullopt, "outside the range of a float"}}) {
    // Written as raw text because SetInt cannot be handed a number beyond an int. Name sits beside
    // it to show that one bad value does not cost the others.
    store.Save(SaveStorePrefsBackend::kKey, std::string(R"({"Name": "Ada", "Level": )") + c.stored + "}");
    // Capturing starts before the backend is installed, so that warnings given while loading are
    // caught.
    LogCapture log;
    PlayerPrefs::SetBackend(std::make_unique<SaveStorePrefsBackend>(store));
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada") << c.stored;
    EXPECT_EQ(PlayerPrefs::HasKey("Level"), c.level.has_value() || c.volume.has_value()) << c.stored;
    if (c.level) {
      EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), *c.level) << c.stored;
    }
    if (c.volume) {
      EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Level", 1.f), *c.volume) << c.stored;
    }
    if (c.warning) {
      EXPECT_TRUE(log.Contains(std::string("Stored preference \"Level\" is "), LogType::Warning)) << c.stored;
      EXPECT_TRUE(log.Contains(c.warning, LogType::Warning)) << c.stored;
    } else {
      EXPECT_EQ(log.lines().size(), 0u) << c.stored;
    }
    PlayerPrefs::SetBackend(nullptr);
  }

  LogCapture log;
  // Unlike 1e300 above, 1e999 fails the whole record, so the good Name is lost too while the text
  // is kept unchanged under the other key. The number begins at the 26th character, hence the
  // column in the warning.
  store.Save(SaveStorePrefsBackend::kKey, R"({"Name": "Ada", "Level": 1e999})");
  PlayerPrefs::SetBackend(std::make_unique<SaveStorePrefsBackend>(store));
  EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
  EXPECT_TRUE(
      log.Contains("at /Level: expected a number within the range of a double, got 1e999 (line 1, column 26)",
                   LogType::Warning));
  EXPECT_EQ(store.Load(std::string(SaveStorePrefsBackend::kKey) + ".corrupt-1"),
            R"({"Name": "Ada", "Level": 1e999})");
  PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
}  // namespace gw
