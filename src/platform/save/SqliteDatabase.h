// One open SQLite connection, owned: the handle closes when the object goes away. Failures become
// SqliteError exceptions carrying SQLite's result code, its message and the file, so callers can tell a
// damaged file (NOTADB, CORRUPT) from a problem they cannot handle. Used by the save store only; sqlite3.h
// stays out of this header.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace gw {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // The primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...), without the extended bits.
  int code() const { return code_; }

 private:
  int code_;
};

// Throws SqliteError for result `code` of `action` on `database`, naming the database file.
[[noreturn]] void ThrowSqliteError(sqlite3* database, int code, std::string_view action);

class SqliteDatabase {
 public:
  // Opens the file for reading and writing, creating it when missing. SQLite reads lazily, so a file that
  // is not a database is only reported by the first statement that touches it.
  explicit SqliteDatabase(const std::filesystem::path& file);

  // Runs one or more statements that take no parameters (pragmas, schema, transaction control).
  void Execute(const char* sql) const;

  sqlite3* handle() const { return handle_.get(); }
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> handle_;
};

// BEGIN IMMEDIATE on construction so the write lock is taken up front (a deferred transaction that later
// writes fails at once with SQLITE_BUSY when another process wrote in between, instead of waiting); rolls
// back on destruction unless committed.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(const SqliteDatabase& database);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();

 private:
  const SqliteDatabase& database_;
  bool open_ = true;
};

}  // namespace gw
