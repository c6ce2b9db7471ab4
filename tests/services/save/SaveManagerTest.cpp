/*
 * Follows values through SaveManager's static calls into a SaveStore and back, as JSON text under
 * string keys. The fixture hands the manager a pointer to its own store, and tests compare what
 * LoadValue returns with what the store holds. The later tests take the database's write lock on a
 * second connection to make saves fail, and open another store on the same folder to tell what is
 * on disk from what is only in memory.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteDatabase.h"
#include "services/save/SaveManager.h"
#include "support/TempFolder.h"

namespace SaveTests {

using Tessaly::SaveManager::SaveManager;

// A sample record with a number, a string and a list, so a bad value can sit at the top level or
// inside an array. Equality covers all fields, so a half-filled record does not pass for the
// default.
struct Progress {
  int RealLevelIndex = 1;
  std::string LevelTitle = "Level 1";
  std::vector<int> CompletedTutorials;
  bool operator==(const Progress&) const = default;
  // The names given here are the JSON member names, and they reappear in the places that warnings
  // report, such as /CompletedTutorials/1.
  static void Fields(gw::FieldList<Progress>& f) {
    f.field("RealLevelIndex", &Progress::RealLevelIndex).field("LevelTitle", &Progress::LevelTitle);
    f.field("CompletedTutorials", &Progress::CompletedTutorials);
  }
};

class SaveManagerTest : public ::testing::Test {
 protected:
  SaveManagerTest() : store(std::make_unique<gw::SaveStore>(folder.path())) {
    SaveManager::UseStore(store.get());
  }
  ~SaveManagerTest() override {
    // The manager was given a bare pointer, so it must let go before the store is destroyed.
    SaveManager::UseStore(nullptr);
    store.reset();
  }

  const gw::testing::TempFolder folder{"save-manager"};
  // Built from folder's path, so it must stay declared after folder.
  std::unique_ptr<gw::SaveStore> store;
  gw::Engine engine;
};

TEST_F(SaveManagerTest, FirstReadStoresTheDefaultForGood) {
  EXPECT_TRUE(SaveManager::LoadValue<bool>("SoundsEnabled", true));
  EXPECT_EQ(store->Load("SoundsEnabled"), "true");
  // The first read wrote its default to the store, so this one finds "true" there and ignores the
  // false passed in.
  EXPECT_TRUE(SaveManager::LoadValue<bool>("SoundsEnabled", false)) << "a later default does not win";
}

TEST_F(SaveManagerTest, RecordsRoundTripAndIgnoreLaterDefaults) {
  const Progress fresh = SaveManager::LoadValue("LevelData", Progress{});
  EXPECT_EQ(fresh, Progress{});
  Progress played{7, "Level 7", {0, 2}};
  SaveManager::SaveValue("LevelData", played);
  EXPECT_EQ(SaveManager::LoadValue("LevelData", Progress{99, "other", {}}), played);
}

TEST_F(SaveManagerTest, UnreadableValuesAreKeptAsideAndTheDefaultIsUsed) {
  struct Case {
    const char* stored;
  };
  // Three ways to be unreadable: text that is not JSON, a member of the wrong type, and a list
  // where an object is expected.
  for (const Case c : {Case{"{not json"}, Case{R"({"RealLevelIndex": "seven"})"}, Case{"[1, 2]"}}) {
    gw::LogCapture log;
    store->Save("LevelData", c.stored);
    EXPECT_EQ(SaveManager::LoadValue("LevelData", Progress{}), Progress{}) << c.stored;
    EXPECT_TRUE(log.Contains("LevelData", gw::LogType::Warning)) << c.stored;
    // Only the live key is deleted. The backups stay, so the three cases are numbered corrupt-1 to
    // corrupt-3.
    store->Delete("LevelData");
  }
  EXPECT_EQ(store->Load("LevelData.corrupt-1"), "{not json");
  EXPECT_EQ(store->Load("LevelData.corrupt-3"), "[1, 2]");
}

// A saved number that no double holds, or that the field's type cannot hold, is a value that cannot be
// read back like any other: it goes aside under its backup key with a warning naming the key, the place
// and the reason, and the default takes its place (it used to escape LoadValue as a library exception).
TEST_F(SaveManagerTest, OutOfRangeNumbersAreKeptAsideWithTheirPlace) {
  struct Case {
    const char* stored;
    const char* reason;
  };
  // The limits differ: 1e999 is beyond a double, 1e20 fits a double but no integer field,
  // 2147483648 is one more than a 32-bit int holds, and 18446744073709551615 is the largest
  // unsigned 64-bit number. The -1e999 is the second list element, hence /CompletedTutorials/1.
  for (const Case c :
       {Case{R"({"RealLevelIndex": 1e999})",
             "at /RealLevelIndex: expected a number within the range of a double, got 1e999 (line 1, column "
             "20)"},
        Case{R"({"LevelTitle": "x", "CompletedTutorials": [0, -1e999]})",
             "at /CompletedTutorials/1: expected a number within the range of a double, got -1e999"},
        Case{R"({"RealLevelIndex": 1e20})", "at /RealLevelIndex: expected an integer, got 1e+20"},
        Case{R"({"RealLevelIndex": 3.5})", "at /RealLevelIndex: expected an integer, got 3.5"},
        Case{R"({"RealLevelIndex": 2147483648})",
             "at /RealLevelIndex: expected an integer in the 32-bit range, got 2147483648"},
        Case{R"({"RealLevelIndex": 18446744073709551615})",
             "at /RealLevelIndex: expected an integer in the 32-bit range, got 18446744073709551615"}}) {
    gw::LogCapture log;
    store->Save("LevelData", c.stored);
    Progress loaded;
    ASSERT_NO_THROW(loaded = SaveManager::LoadValue("LevelData", Progress{})) << c.stored;
    EXPECT_EQ(loaded, Progress{}) << c.stored;
    EXPECT_TRUE(log.Contains("the record under key 'LevelData' could not be read", gw::LogType::Warning))
        << c.stored;
    EXPECT_TRUE(log.Contains(c.reason, gw::LogType::Warning)) << c.stored;
    EXPECT_TRUE(log.Contains("kept it under 'LevelData.corrupt-1'", gw::LogType::Warning)) << c.stored;
    EXPECT_EQ(store->Load("LevelData.corrupt-1"), c.stored);
    // A different default is passed in, so getting Progress{} back shows that the first load
    // stored it under the key.
    EXPECT_EQ(SaveManager::LoadValue("LevelData", Progress{99, "x", {}}), Progress{})
        << "the default was saved";
    // Frees the backup number; otherwise the next case would be kept under corrupt-2 and miss the
    // name expected above.
    store->Delete("LevelData.corrupt-1");
    store->Delete("LevelData");
  }
  gw::LogCapture log;
  // A bare value has no member to name, so its place is the root, written as /.
  store->Save("SoundsEnabled", "1e999");
  EXPECT_TRUE(SaveManager::LoadValue<bool>("SoundsEnabled", true));
  EXPECT_TRUE(log.Contains("at /: expected a number within the range of a double", gw::LogType::Warning));
  EXPECT_EQ(store->Load("SoundsEnabled.corrupt-1"), "1e999");
}

TEST_F(SaveManagerTest, OlderRecordsWithFewerFieldsStillLoad) {
  // A member missing from the text keeps the default's value, and one the type does not know is
  // skipped.
  store->Save("LevelData", R"({"RealLevelIndex": 4, "RetiredField": true})");
  const Progress loaded = SaveManager::LoadValue("LevelData", Progress{});
  EXPECT_EQ(loaded.RealLevelIndex, 4);
  EXPECT_EQ(loaded.LevelTitle, "Level 1");
}

TEST_F(SaveManagerTest, CountersAndFlagsGoUnderTheirKeys) {
  SaveManager& saves = SaveManager::I();
  saves.watchedInterCount = 3;
  saves.watchedRewardedCount = 5;
  saves.lifeTimeElapsedTime = 12.5f;
  saves.timeSpentEventSentMin40 = true;
  saves.SaveWatchedInterCount();
  saves.SaveWatchedRewardedCount();
  saves.SaveLifeTimeElapsedTime();
  // One call writes several flags: 40 as set above and 50 as false, while 35 gets no key at all.
  saves.SaveTimeSpentEvent();
  EXPECT_EQ(store->Load("watchedInterCountSaveKey"), "3");
  EXPECT_EQ(store->Load("watchedRewardedCountSaveKey"), "5");
  EXPECT_EQ(store->Load("lifeTimeElapsedTimeSaveKey"), "12.5");
  EXPECT_EQ(store->Load("timeSpentEvent40"), "true");
  EXPECT_EQ(store->Load("timeSpentEvent50"), "false");
  EXPECT_FALSE(store->HasKey("timeSpentEvent35"));
}

TEST_F(SaveManagerTest, WithoutAStoreSavesWarnAndLoadsGiveTheDefault) {
  SaveManager::UseStore(nullptr);
  gw::LogCapture log;
  SaveManager::SaveValue("PlayerData", 5);
  // With no store the 5 is not remembered either, unlike a save that an attached store refuses,
  // which reads back from memory.
  EXPECT_EQ(SaveManager::LoadValue("PlayerData", 9), 9);
  EXPECT_TRUE(log.Contains("No save store", gw::LogType::Warning));
}

// Another process holds the store's write lock for as long as this lives.
class WriteLockHolder {
 public:
  // The transaction needs an open database, so database_ must stay declared before lock_. That
  // order also ends the transaction before the connection closes.
  explicit WriteLockHolder(const std::filesystem::path& folder)
      : database_(folder / gw::SaveStore::kFileName), lock_(std::in_place, database_) {}
  // Ends the transaction by destroying it and leaves the connection open.
  void Release() { lock_.reset(); }

 private:
  gw::SqliteDatabase database_;
  std::optional<gw::SqliteTransaction> lock_;
};

class FailingSaveTest : public SaveManagerTest {
 protected:
  FailingSaveTest() {
    // With a timeout of 0 a locked database refuses the write at once instead of waiting. The
    // assignment destroys the base fixture's store while the manager still points at it, so
    // UseStore has to follow before anything is saved or loaded.
    store = std::make_unique<gw::SaveStore>(folder.path(), /*busyTimeoutMs=*/0);
    SaveManager::UseStore(store.get());
  }
  // What another process reading the store would see.
  std::optional<std::string> OnDisk(const std::string& key) const {
    // Opens a new store for this one read, so values that the fixture's store has not written do
    // not show.
    return gw::SaveStore(folder.path()).Load(key);
  }
};

// A refused save keeps the value in memory, says so once, and goes to the store with the next save.
TEST_F(FailingSaveTest, ARefusedSaveIsKeptReportedOnceAndWrittenByTheNextSave) {
  WriteLockHolder other(folder.path());
  gw::LogCapture log;
  SaveManager::SaveValue("LevelData", Progress{2, "Level 2", {}});
  SaveManager::SaveValue("PlayerData", 40);
  EXPECT_EQ(SaveManager::LoadValue("LevelData", Progress{}).RealLevelIndex, 2) << "read back from memory";
  EXPECT_EQ(SaveManager::LoadValue("PlayerData", 0), 40);
  EXPECT_FALSE(SaveManager::IsEverythingSaved());
  ASSERT_TRUE(SaveManager::SaveProblem().has_value());
  EXPECT_NE(SaveManager::SaveProblem()->find("database is locked"), std::string::npos)
      << *SaveManager::SaveProblem();
  // Two saves were refused, but the report is made once for the whole spell of trouble.
  EXPECT_EQ(log.Count("Progress could not be saved"), 1);

  other.Release();
  // Releasing the lock writes nothing by itself; the waiting values go out with the next save,
  // together with the new one.
  EXPECT_EQ(OnDisk("LevelData"), std::nullopt);
  SaveManager::SaveValue("SoundsEnabled", false);
  EXPECT_TRUE(SaveManager::IsEverythingSaved());
  EXPECT_EQ(SaveManager::SaveProblem(), std::nullopt);
  EXPECT_EQ(OnDisk("PlayerData"), "40");
  EXPECT_EQ(OnDisk("SoundsEnabled"), "false");
  EXPECT_NE(OnDisk("LevelData").value_or("").find("\"RealLevelIndex\":2"), std::string::npos);
  EXPECT_TRUE(log.Contains("Progress is saved again"));
}

// A batch reaches the store whole when its outermost scope closes, and not at all when it fails.
TEST_F(FailingSaveTest, ABatchIsWrittenWholeWhenItsOutermostScopeCloses) {
  {
    // The batch lasts as long as this named object; an unnamed temporary would close it before the
    // first save.
    const Tessaly::SaveManager::SaveBatch win;
    SaveManager::SaveValue("PlayerData", 75);
    {
      const Tessaly::SaveManager::SaveBatch nested;
      SaveManager::SaveValue("LevelData", Progress{3, "Level 3", {}});
    }
    // The nested scope has closed by now, yet the outer one is still open and holds both values
    // back.
    EXPECT_EQ(OnDisk("LevelData"), std::nullopt) << "nothing is written before the batch closes";
    EXPECT_EQ(SaveManager::LoadValue("PlayerData", 0), 75) << "the batch's values read back at once";
  }
  EXPECT_EQ(OnDisk("PlayerData"), "75");
  EXPECT_NE(OnDisk("LevelData"), std::nullopt);

  // The lock is taken before the batch closes, so the write at its end is the one refused.
  WriteLockHolder other(folder.path());
  {
    const Tessaly::SaveManager::SaveBatch win;
    SaveManager::SaveValue("PlayerData", 175);
    SaveManager::SaveValue("LevelData", Progress{4, "Level 4", {}});
  }
  other.Release();
  EXPECT_EQ(OnDisk("PlayerData"), "75") << "neither record of the refused batch was written";
  // Disk still has 75 while memory has the refused 175, so the game plays on with the newer value.
  EXPECT_EQ(SaveManager::LoadValue("PlayerData", 0), 175);
}

TEST_F(FailingSaveTest, ABatchLeftByAnExceptionWritesNothing) {
  try {
    const Tessaly::SaveManager::SaveBatch win;
    SaveManager::SaveValue("PlayerData", 75);
    throw std::runtime_error("the win failed half-way");
  } catch (const std::runtime_error&) {
  }
  // Must come before the LoadValue below, since a first read stores its default and would put a 5
  // on disk. That 5 shows the batch's 75 was dropped from memory too.
  EXPECT_EQ(OnDisk("PlayerData"), std::nullopt);
  EXPECT_EQ(SaveManager::LoadValue("PlayerData", 5), 5);
}

}  // namespace SaveTests
