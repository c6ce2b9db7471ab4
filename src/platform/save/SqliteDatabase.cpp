/*
 * Turns SQLite's C calls into owned handles and SqliteError exceptions. Opening and Execute check
 * each result code and throw on failure, while the cleanup paths stay silent. A transaction
 * borrows the database by reference, so it must end before the database goes away.
 */
#include "platform/save/SqliteDatabase.h"

#include <sqlite3.h>

namespace gw {

void ThrowSqliteError(sqlite3* database, int code, std::string_view action) {
  const char* file = database ? sqlite3_db_filename(database, "main") : nullptr;
  const char* detail = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
  std::string message = "save store: ";
  message.append(action).append(" failed for ").append(file && *file ? file : "(unknown file)");
  message.append(": ").append(detail);
  // The low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff gives 5, SQLITE_BUSY.
  throw SqliteError(code & 0xff, message);
}

void SqliteDatabase::Closer::operator()(sqlite3* handle) const {
  // With statements still unfinalized, close_v2 postpones the real close until the last one is
  // finalized.
  sqlite3_close_v2(handle);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : file_(file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands out a handle even when opening fails; it carries the message and must be closed.
  handle_.reset(raw);
  if (code != SQLITE_OK) {
    const std::string detail = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    throw SqliteError(code & 0xff, "save store: cannot open " + file.string() + ": " + detail);
  }
  sqlite3_extended_result_codes(raw, 1);
}

void SqliteDatabase::Execute(const char* sql) const {
  const int code = sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) ThrowSqliteError(handle(), code, sql);
}

SqliteTransaction::SqliteTransaction(const SqliteDatabase& database) : database_(database) {
  database_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  // The result is ignored because a destructor must not throw.
  if (open_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
  database_.Execute("COMMIT");
  // Reached only when COMMIT succeeded; after a throw the destructor still rolls back.
  open_ = false;
}

}  // namespace gw
