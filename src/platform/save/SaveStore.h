// The game's key-value save store: one SQLite database (save.db) in the player's data folder, each value a
// whole record as JSON text written by the layer above. Every save is a single transaction, so a crash
// keeps either the old or the new record, never part of one. The database runs in WAL mode with
// synchronous=FULL, so a save that returned survives a crash of the process or of the machine; a busy
// timeout makes another process that writes to the store wait for it instead of failing at once. SaveAll
// writes several records in one transaction (a win's reward and level advance), so they land together or
// not at all. A save.db that cannot be written (a read-only file, which SQLite opens read-only without a
// word) still opens: readOnly() says so and every save throws. save.db and its companion files must be
// regular files; anything else (a FIFO, a folder) is refused with an error instead of hanging the open.
// A file that is not a usable save database is renamed to save.db.corrupt-N (never over an older one)
// with a warning, and a fresh database takes its place. A value the layer above cannot read goes aside
// under a backup key with MoveAside. One SaveStore per thread; any number of them, in any number of
// processes, may share a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SqliteDatabase.h"
#include "platform/save/SqliteStatement.h"

namespace gw {

class SaveStore {
 public:
  static constexpr const char* kFileName = "save.db";
  // Long enough for any other copy of the game to finish a save; a save is one small write.
  static constexpr int kBusyTimeoutMs = 5000;

  // Opens or creates <folder>/save.db; the folder must exist (SaveLocation::Prepare makes it). Throws
  // std::runtime_error naming the file and SQLite's message for anything it cannot recover from.
  // `busyTimeoutMs` is how long a save waits for another process's write lock before it fails.
  explicit SaveStore(const std::filesystem::path& folder, int busyTimeoutMs = kBusyTimeoutMs);

  struct Record {
    std::string key;
    std::string jsonText;
  };

  void Save(std::string_view key, std::string_view jsonText);
  // Every record in one transaction: all of them are saved or, when it throws, none.
  void SaveAll(const std::vector<Record>& records);
  std::optional<std::string> Load(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Removing a key that is not there does nothing.
  void Delete(std::string_view key);
  // Every key, backups included, in byte order.
  std::vector<std::string> Keys() const;

  // Renames the record under `key` to "<key>.corrupt-N", N the first number not yet taken, and logs a
  // warning naming the key and `reason`. Returns the backup key, or nothing when `key` holds no record.
  std::optional<std::string> MoveAside(std::string_view key, std::string_view reason);

  // SQLite's integrity check: "ok", or the problems it found.
  std::string CheckIntegrity() const;

  // SQLite opened the file for reading only (its permissions forbid writing): every save will fail.
  bool readOnly() const;
  // What a save to a read-only store fails with.
  std::string ReadOnlyMessage() const;

  const std::filesystem::path& file() const { return database_.file(); }

 private:
  static SqliteDatabase Open(const std::filesystem::path& file, int busyTimeoutMs);

  SqliteDatabase database_;
  // Statements are cached state, not part of the store's observable value.
  mutable SqliteStatement upsert_;
  mutable SqliteStatement select_;
  mutable SqliteStatement exists_;
  mutable SqliteStatement delete_;
  mutable SqliteStatement keys_;
  mutable SqliteStatement rename_;
};

}  // namespace gw
