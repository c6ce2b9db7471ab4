#include "platform/save/SaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/RegularFile.h"
#include "platform/log/Debug.h"

namespace gw {
namespace {

constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS records("
    "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, updated_at INTEGER NOT NULL)";

// The records table as pragma_table_info describes it (name:type:notnull:pk), 'empty' for a database with
// no tables at all, or NULL for one with tables that are not ours.
constexpr const char* kDescribeSchema =
    "SELECT coalesce("
    "(SELECT group_concat(description, ',') FROM"
    " (SELECT name || ':' || type || ':' || \"notnull\" || ':' || pk AS description"
    "  FROM pragma_table_info('records') ORDER BY cid)),"
    "(SELECT 'empty' WHERE NOT EXISTS (SELECT 1 FROM sqlite_schema)))";
constexpr std::string_view kExpectedSchema = "key:TEXT:1:1,value:TEXT:1:0,updated_at:INTEGER:1:0";

// Companion files move or go with the database: a stale WAL or rollback journal left next to a fresh
// database would be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-journal"};

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// Why the file cannot hold our records, or nothing when it can (an empty file can).
std::optional<std::string> FindProblem(const SqliteDatabase& database) {
  try {
    const auto integrity = SqliteStatement(database, "PRAGMA quick_check").QueryText();
    if (integrity != "ok") return "integrity check failed: " + integrity.value_or("no result");
    const auto schema = SqliteStatement(database, kDescribeSchema).QueryText();
    if (schema != "empty" && schema != kExpectedSchema) return "it holds tables the game does not know";
    return std::nullopt;
  } catch (const SqliteError& error) {
    if (error.code() == SQLITE_NOTADB || error.code() == SQLITE_CORRUPT) return error.what();
    throw;
  }
}

// Switching a new file to WAL needs an exclusive lock. When another copy of the game is opening the same new
// file, SQLite answers BUSY at once instead of calling the busy handler (waiting there could deadlock), so
// the wait happens here, with our locks released between tries.
std::optional<std::string> SwitchToWal(const SqliteDatabase& database) {
  constexpr int kRetryMs = 5;
  SqliteStatement statement(database, "PRAGMA journal_mode=WAL");
  for (int waitedMs = 0;; waitedMs += kRetryMs) {
    try {
      return statement.QueryText();
    } catch (const SqliteError& error) {
      if (error.code() != SQLITE_BUSY || waitedMs >= SaveStore::kBusyTimeoutMs) throw;
    }
    sqlite3_sleep(kRetryMs);
  }
}

bool HasOurSchema(const SqliteDatabase& database) {
  return SqliteStatement(database, kDescribeSchema).QueryText() == kExpectedSchema;
}

void Configure(const SqliteDatabase& database) {
  const auto mode = SwitchToWal(database);
  if (mode != "wal") {
    // Saves stay atomic with a rollback journal; only readers and writers block each other more.
    Debug::LogWarning("save store: " + database.file().string() + " cannot use WAL mode, using " +
                      mode.value_or("its default journal"));
  }
  database.Execute("PRAGMA synchronous=FULL");
  // A store that already has its table needs no write to open, so it opens while another process holds
  // the write lock, or read-only.
  if (HasOurSchema(database)) return;
  SqliteTransaction transaction(database);
  database.Execute(kCreateSchema);
  transaction.Commit();
}

// "<base>.corrupt-N" for the first N not taken, so that no backup ever replaces an older one.
template <typename IsTaken>
std::string FirstFreeBackupName(const std::string& base, IsTaken isTaken) {
  for (int n = 1;; ++n) {
    std::string candidate = base + ".corrupt-" + std::to_string(n);
    if (!isTaken(candidate)) return candidate;
  }
}

void MoveFileAside(const std::filesystem::path& file, const std::string& problem) {
  const std::filesystem::path backup = FirstFreeBackupName(file.string(), [](const std::string& candidate) {
    return std::filesystem::exists(candidate) ||
           std::any_of(std::begin(kCompanionSuffixes), std::end(kCompanionSuffixes),
                       [&](const char* suffix) { return std::filesystem::exists(candidate + suffix); });
  });
  std::filesystem::rename(file, backup);
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(WithSuffix(file, suffix))) {
      std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(backup, suffix));
    }
  }
  std::error_code ignored;
  std::filesystem::remove(WithSuffix(file, "-shm"), ignored);
  Debug::LogWarning("save store: " + file.string() + " is not a usable save database (" + problem +
                    "); kept it as " + backup.string() + " and started a fresh one");
}

// Checked before SQLite sees the file: opening a file that is not a database can already truncate the WAL
// next to it, and that is part of what we keep aside.
bool HasDatabaseHeader(const std::filesystem::path& file) {
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  std::string start(kHeader.size(), '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  return in.gcount() == 0 || start == kHeader;
}

SqliteDatabase Connect(const std::filesystem::path& file, int busyTimeoutMs) {
  SqliteDatabase database(file);
  sqlite3_busy_timeout(database.handle(), busyTimeoutMs);
  return database;
}

std::optional<std::string> OpenProblem(const std::filesystem::path& file, int busyTimeoutMs) {
  if (!HasDatabaseHeader(file)) return "it does not start with the SQLite header";
  return FindProblem(Connect(file, busyTimeoutMs));
}

// SQLite would block forever opening a FIFO under the name of the database or of a companion file.
void RequireRegularFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
    const std::filesystem::path path = WithSuffix(file, suffix);
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) continue;
    if (auto problem = RegularFileProblem(path)) {
      throw std::runtime_error("save store: cannot open " + path.string() + ": " + *problem);
    }
  }
}

}  // namespace

SqliteDatabase SaveStore::Open(const std::filesystem::path& file, int busyTimeoutMs) {
  RequireRegularFiles(file);
  // The damaged file must be closed before it is renamed, hence the probe on a connection of its own.
  if (auto problem = OpenProblem(file, busyTimeoutMs)) MoveFileAside(file, *problem);
  SqliteDatabase database = Connect(file, busyTimeoutMs);
  if (auto problem = FindProblem(database)) {
    throw std::runtime_error("save store: " + file.string() + " is still unusable: " + *problem);
  }
  Configure(database);
  return database;
}

SaveStore::SaveStore(const std::filesystem::path& folder, int busyTimeoutMs)
    : database_(Open(folder / kFileName, busyTimeoutMs)),
      upsert_(database_,
              "INSERT INTO records(key, value, updated_at) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at"),
      select_(database_, "SELECT value FROM records WHERE key = ?1"),
      exists_(database_, "SELECT 1 FROM records WHERE key = ?1"),
      delete_(database_, "DELETE FROM records WHERE key = ?1"),
      keys_(database_, "SELECT key FROM records ORDER BY key"),
      rename_(database_, "UPDATE records SET key = ?2 WHERE key = ?1") {}

// A single statement in autocommit mode is its own transaction, and it takes the write lock directly, so
// the busy timeout applies.
void SaveStore::Save(std::string_view key, std::string_view jsonText) {
  upsert_.Run({key, jsonText, NowMs()});
}

void SaveStore::SaveAll(const std::vector<Record>& records) {
  if (records.empty()) return;
  if (readOnly()) throw std::runtime_error(ReadOnlyMessage());
  try {
    SqliteTransaction transaction(database_);
    const std::int64_t now = NowMs();
    for (const Record& record : records) upsert_.Run({record.key, record.jsonText, now});
    transaction.Commit();
  } catch (const SqliteError& error) {
    // SQLite's own words for the code ("database is locked"), without the statement.
    throw SqliteError(error.code(),
                      "save store: cannot save to " + file().string() + ": " + sqlite3_errstr(error.code()));
  }
}

std::string SaveStore::ReadOnlyMessage() const {
  return "save store: cannot save to " + file().string() + ": the file is read-only";
}

std::optional<std::string> SaveStore::Load(std::string_view key) const {
  return select_.QueryText({key});
}

bool SaveStore::HasKey(std::string_view key) const {
  return exists_.QueryText({key}).has_value();
}

void SaveStore::Delete(std::string_view key) {
  delete_.Run({key});
}

std::vector<std::string> SaveStore::Keys() const {
  return keys_.QueryTextColumn();
}

std::optional<std::string> SaveStore::MoveAside(std::string_view key, std::string_view reason) {
  // One write transaction, so another process cannot take the same backup key in between.
  SqliteTransaction transaction(database_);
  if (!HasKey(key)) return std::nullopt;
  const std::string backupKey = FirstFreeBackupName(
      std::string(key), [this](const std::string& candidate) { return HasKey(candidate); });
  rename_.Run({key, backupKey});
  transaction.Commit();
  Debug::LogWarning("save store: the record under key '" + std::string(key) + "' could not be read (" +
                    std::string(reason) + "); kept it under '" + backupKey + "'");
  return backupKey;
}

bool SaveStore::readOnly() const {
  return sqlite3_db_readonly(database_.handle(), "main") == 1;
}

std::string SaveStore::CheckIntegrity() const {
  return SqliteStatement(database_, "PRAGMA integrity_check").QueryText().value_or("no result");
}

}  // namespace gw
