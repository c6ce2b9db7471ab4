/*
 * Runs the save store against real SQLite files in temporary folders, from plain saves and loads
 * to damaged files, held locks and unusable paths. Many tests set up the trouble behind the
 * store's back, by planting files or by opening a second connection to the same database, and then
 * look at the result through the store. Bad data is set aside at two levels: MoveAside renames one
 * record inside the database, while opening a store renames a whole bad file. Both use a corrupt-N
 * suffix and pass over numbers already taken.
 */
#include "platform/save/SaveStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "platform/log/Debug.h"
#include "platform/save/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

using ::testing::ElementsAre;

constexpr int kSqliteBusy = 5;  // SQLITE_BUSY; sqlite3.h stays out of the tests

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so a missing backup shows up as a
  // mismatch with the expected bytes.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SaveStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path DatabaseFile() const { return temp_.path() / SaveStore::kFileName; }

  testing::TempFolder temp_{"save-test"};
};

TEST_F(SaveStoreTest, SaveLoadOverwriteAndDelete) {
  SaveStore store(temp_.path());
  EXPECT_EQ(store.Load("progress"), std::nullopt);
  EXPECT_FALSE(store.HasKey("progress"));

  store.Save("progress", R"({"level":3})");
  EXPECT_EQ(store.Load("progress"), R"({"level":3})");
  EXPECT_TRUE(store.HasKey("progress"));

  store.Save("progress", R"({"level":4})");
  EXPECT_EQ(store.Load("progress"), R"({"level":4})");

  store.Save("settings", "{}");
  store.Delete("progress");
  // Deleting a key that does not exist is not an error.
  store.Delete("never-saved");
  EXPECT_FALSE(store.HasKey("progress"));
  EXPECT_EQ(store.Load("settings"), "{}");
}

TEST_F(SaveStoreTest, KeysAreSortedAndUnique) {
  SaveStore store(temp_.path());
  EXPECT_TRUE(store.Keys().empty());
  for (const char* key : {"b", "a", "c", "a"}) store.Save(key, "1");
  EXPECT_THAT(store.Keys(), ElementsAre("a", "b", "c"));
}

// Keys and values that would break a statement built by pasting text together.
TEST_F(SaveStoreTest, AnyTextSurvivesAsKeyAndValue) {
  using namespace std::string_literals;
  // The s suffix keeps the text behind the embedded nul; as a plain C string it would end at
  // "with". The empty string is a valid key too.
  const std::string texts[] = {
      "",
      "it's",
      "\"quoted\"",
      "'); DROP TABLE records; --",
      "?1 ?2 :name @x $y",
      "Grüne Welle 緑の波 🚦",
      "line\nbreak\ttab\\slash",
      "with\0nul"s,
      std::string(100000, 'x'),
  };
  SaveStore store(temp_.path());
  for (const std::string& text : texts) {
    store.Save(text, text + "|value");
  }
  // Loading starts after the last save, so two keys mistaken for one another would show the later
  // value.
  for (const std::string& text : texts) {
    EXPECT_EQ(store.Load(text), text + "|value") << text.substr(0, 40);
  }
  EXPECT_EQ(store.Keys().size(), std::size(texts));
  EXPECT_EQ(store.CheckIntegrity(), "ok");
}

TEST_F(SaveStoreTest, ReopeningTheFolderSeesTheData) {
  // The temporary store is gone at the end of this statement, so the next one has to read the
  // value from the file.
  SaveStore(temp_.path()).Save("progress", R"({"level":7})");
  const SaveStore reopened(temp_.path());
  EXPECT_EQ(reopened.Load("progress"), R"({"level":7})");
}

TEST_F(SaveStoreTest, MoveAsideKeepsEveryBadValue) {
  SaveStore store(temp_.path());
  const LogCapture log;
  store.Save("progress", "{broken");
  // The game already uses the first backup name, so the bad value must go to number 2 and leave
  // this record alone.
  store.Save("progress.corrupt-1", "taken by the game itself");
  EXPECT_EQ(store.MoveAside("progress", "unexpected end"), "progress.corrupt-2");
  EXPECT_FALSE(store.HasKey("progress"));
  EXPECT_EQ(store.Load("progress.corrupt-1"), "taken by the game itself");
  EXPECT_EQ(store.Load("progress.corrupt-2"), "{broken");
  EXPECT_TRUE(log.Contains("'progress'", LogType::Warning));
  EXPECT_TRUE(log.Contains("unexpected end", LogType::Warning));

  // Numbers 1 and 2 are now both taken, which makes the next backup number 3.
  store.Save("progress", "{broken again");
  EXPECT_EQ(store.MoveAside("progress", "again"), "progress.corrupt-3");
  EXPECT_EQ(store.Load("progress.corrupt-2"), "{broken");
  EXPECT_EQ(store.Load("progress.corrupt-3"), "{broken again");

  // With nothing to move there is no new key, and no warning is logged.
  EXPECT_EQ(store.MoveAside("missing", "nothing"), std::nullopt);
  EXPECT_FALSE(log.Contains("'missing'"));
}

struct BadFile {
  const char* name;
  // Gets the full path of the database file, in a folder that already exists, and leaves something
  // there that the store cannot use.
  std::function<void(const std::filesystem::path& file)> make;
};

std::string RandomBytes(std::size_t count) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(42);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  // The temporary connection closes with this statement, before the caller reads the file's bytes.
  SqliteDatabase(file).Execute(sql);
}

// The first four are not intact databases; the last three are valid ones whose tables do not fit
// the store. The header case passes a length of 16 to keep the nul that ends the header, and 4080
// bytes of noise bring the file to 4096.
const BadFile kBadFiles[] = {
    {"text", [](const auto& file) { WriteFile(file, "not a database"); }},
    {"random bytes", [](const auto& file) { WriteFile(file, RandomBytes(8192)); }},
    {"SQLite header then noise",
     [](const auto& file) { WriteFile(file, std::string("SQLite format 3\0", 16) + RandomBytes(4080)); }},
    {"truncated save",
     [](const auto& file) {
       {
         // The inner block closes the store before the file is cut, so no later write can repair
         // it. 200 values of 500 bytes are 100,000 bytes, so half the file cannot hold them all.
         SaveStore store(file.parent_path());
         for (int i = 0; i < 200; ++i) store.Save("key" + std::to_string(i), std::string(500, 'v'));
       }
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"records with other columns",
     [](const auto& file) { MakeDatabase(file, "CREATE TABLE records(id INTEGER PRIMARY KEY, data BLOB)"); }},
    {"records without a primary key",
     [](const auto& file) {
       // Nothing in this table stops two rows from sharing a key, so one value per key could not
       // rest on it.
       MakeDatabase(
           file, "CREATE TABLE records(key TEXT NOT NULL, value TEXT NOT NULL, updated_at INTEGER NOT NULL)");
     }},
    {"someone else's tables", [](const auto& file) { MakeDatabase(file, "CREATE TABLE photos(path TEXT)"); }},
};

TEST_F(SaveStoreTest, BadFileIsKeptAsideAndAFreshStoreStarts) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    // A new folder for each case, so the backup is number 1 each time.
    const testing::TempFolder folder{"save-test"};
    const auto file = folder.path() / SaveStore::kFileName;
    bad.make(file);
    // Taken before the store opens, because opening moves the file away.
    const std::string badBytes = ReadFile(file);
    const LogCapture log;

    SaveStore store(folder.path());

    EXPECT_EQ(ReadFile(folder.path() / "save.db.corrupt-1"), badBytes);
    EXPECT_TRUE(log.Contains(file.string(), LogType::Warning));
    EXPECT_TRUE(store.Keys().empty());
    store.Save("progress", "{}");
    EXPECT_EQ(SaveStore(folder.path()).Load("progress"), "{}");
  }
}

TEST_F(SaveStoreTest, BadFileNeverReplacesAnOlderBackup) {
  WriteFile(temp_.path() / "save.db.corrupt-1", "first");
  // Only a log file carries number 2, yet the number counts as taken. SQLite pairs a log with its
  // database by name, so a file moved to corrupt-2 would be matched with a log that is not its
  // own.
  WriteFile(temp_.path() / "save.db.corrupt-2-wal", "log of the second");
  WriteFile(DatabaseFile(), "third");
  // A journal left by the bad file must go with it: replayed into the fresh database it would damage it.
  WriteFile(temp_.path() / "save.db-wal", "third's log");
  const LogCapture log;

  SaveStore(temp_.path()).Save("progress", "{}");

  EXPECT_EQ(ReadFile(temp_.path() / "save.db.corrupt-1"), "first");
  EXPECT_EQ(ReadFile(temp_.path() / "save.db.corrupt-2-wal"), "log of the second");
  EXPECT_EQ(ReadFile(temp_.path() / "save.db.corrupt-3"), "third");
  EXPECT_EQ(ReadFile(temp_.path() / "save.db.corrupt-3-wal"), "third's log");
  EXPECT_EQ(SaveStore(temp_.path()).Load("progress"), "{}");
}

TEST_F(SaveStoreTest, UnopenableFileThrowsWithThePath) {
  const auto missing = temp_.path() / "no-such-folder";
  try {
    SaveStore store(missing);
    FAIL() << "opened a store in a missing folder";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find((missing / SaveStore::kFileName).string()), std::string::npos)
        << error.what();
  }
}

// The records of one win go in together: a save that cannot take the write lock writes none of them.
TEST_F(SaveStoreTest, SaveAllWritesEveryRecordOrNone) {
  // A timeout of 0 makes a blocked save fail at once. Waiting would not help, since the lock is
  // held by this same thread.
  SaveStore store(temp_.path(), /*busyTimeoutMs=*/0);
  store.SaveAll({{"PlayerData", "1"}, {"LevelData", "1"}});
  SaveStore other(temp_.path());
  SqliteDatabase holder(DatabaseFile());
  // Takes the write lock on construction, without any statement having run, and holds it until
  // Commit.
  SqliteTransaction writeLock(holder);
  try {
    store.SaveAll({{"PlayerData", "2"}, {"LevelData", "2"}});
    FAIL() << "saved while another connection held the write lock";
  } catch (const SqliteError& error) {
    EXPECT_EQ(error.code(), kSqliteBusy);
    EXPECT_NE(std::string(error.what()).find("database is locked"), std::string::npos) << error.what();
  }
  // Reading still works while the lock is held, and both records show their old value, so no half
  // of the failed save got in.
  EXPECT_EQ(other.Load("PlayerData"), "1");
  EXPECT_EQ(other.Load("LevelData"), "1");
  writeLock.Commit();
  // The same store succeeds once the lock is released: a failed save does not leave it stuck in a
  // transaction.
  store.SaveAll({{"PlayerData", "2"}, {"LevelData", "2"}});
  EXPECT_EQ(other.Load("PlayerData"), "2");
  EXPECT_EQ(other.Load("LevelData"), "2");
}

// Opening needs no write once the table is there, so a store whose write lock another process holds still
// opens and reads.
TEST_F(SaveStoreTest, AStoreOpensAndReadsWhileAnotherProcessHoldsTheWriteLock) {
  // Creates the table before the lock is taken, so the store opened below has nothing to write.
  SaveStore(temp_.path()).Save("progress", "3");
  SqliteDatabase holder(DatabaseFile());
  SqliteTransaction writeLock(holder);
  const SaveStore store(temp_.path(), /*busyTimeoutMs=*/0);
  EXPECT_EQ(store.Load("progress"), "3");
  // A lock held by another connection does not make the store count as read-only.
  EXPECT_FALSE(store.readOnly());
}

// Anything but a regular file under the database's name (or a companion's) would hang or confuse SQLite.
TEST_F(SaveStoreTest, ANonRegularFileUnderTheStoresNamesIsRefusedNamingIt) {
  struct Case {
    const char* name;
    bool fifo;  // else a folder
    const char* expected;
  };
  for (const Case c :
       {Case{"save.db", true, "it is a FIFO"}, Case{"save.db", false, "it is a folder"},
        Case{"save.db-wal", true, "it is a FIFO"}, Case{"save.db-shm", true, "it is a FIFO"}}) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = temp_.path() / c.name;
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else {
      std::filesystem::create_directory(path);
    }
    try {
      SaveStore store(temp_.path());
      ADD_FAILURE() << "opened a store over " << c.name;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(path.string() + ": " + c.expected), std::string::npos)
          << error.what();
    }
    // The name save.db is used by two cases, and a leftover FIFO would stand in the way of the
    // folder.
    std::filesystem::remove_all(path);
  }
}

// Two copies of the game in one process: each must see the other's latest save, not a stale snapshot.
TEST_F(SaveStoreTest, TwoStoresOnOneFileSeeEachOthersSaves) {
  SaveStore first(temp_.path());
  SaveStore second(temp_.path());
  for (int i = 0; i < 50; ++i) {
    const std::string value = std::to_string(i);
    // Even rounds write through the first store and read through the second; odd rounds do the
    // reverse.
    SaveStore& writer = i % 2 == 0 ? first : second;
    const SaveStore& reader = i % 2 == 0 ? second : first;
    writer.Save("shared", value);
    writer.Save("from-" + std::to_string(i % 2), value);
    ASSERT_EQ(reader.Load("shared"), value);
  }
  EXPECT_THAT(first.Keys(), ElementsAre("from-0", "from-1", "shared"));
  // The last even round is 48, so this is the first store's final value, read through the second.
  EXPECT_EQ(second.Load("from-0"), "48");
  EXPECT_EQ(first.CheckIntegrity(), "ok");
}

}  // namespace
}  // namespace gw
