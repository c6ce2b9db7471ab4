// The game's key-value save store: one SQLite database (save.db) in the player's data folder, each value a
// whole record as JSON text written by the layer above. Every save is a single transaction, so a crash
// keeps either the old or the new record, never part of one. The database runs in WAL mode with
// synchronous=FULL, so a save that returned survives a crash of the process or of the machine; a busy
// timeout makes two running copies of the game wait for each other's writes instead of failing.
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
  explicit SaveStore(const std::filesystem::path& folder);

  void Save(std::string_view key, std::string_view jsonText);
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

  const std::filesystem::path& file() const { return database_.file(); }

 private:
  static SqliteDatabase Open(const std::filesystem::path& file);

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
