/*
 * Runs prepared statements through one loop, ForEachRow, which binds, steps and hands rows to a
 * callback. Run, QueryText and QueryTextColumn differ only in what that callback keeps and whether
 * it asks for more rows. A guard resets the statement on every way out, so the same object can be
 * run again.
 */
#include "platform/save/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/save/SqliteDatabase.h"

namespace gw {
namespace {

std::optional<std::string> ColumnText(sqlite3_stmt* statement, int column) {
  // Fetch the text before its size: this call may convert the value, and the byte count must
  // describe the converted form. The pointer lasts only until the next step or reset, hence the
  // copy below.
  const auto* text = sqlite3_column_text(statement, column);
  if (!text) return std::nullopt;
  // The byte count, not strlen: texts may hold NUL characters.
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  return std::string(reinterpret_cast<const char*>(text), size);
}

class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    // Reset keeps bindings, so they are cleared separately; otherwise the statement would hold
    // pointers to texts the caller may already have freed.
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(const SqliteDatabase& database, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(database.handle(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement_.reset(raw);
  if (code != SQLITE_OK) ThrowSqliteError(database.handle(), code, "preparing \"" + std::string(sql) + "\"");
}

void SqliteStatement::Bind(SqlParameters parameters) {
  sqlite3_stmt* statement = statement_.get();
  // SQLite numbers parameters from 1, not 0.
  int index = 1;
  for (const SqlParameter& parameter : parameters) {
    int code = SQLITE_OK;
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
      // An empty view may have a null data pointer, which SQLite would store as NULL instead of "".
      code = sqlite3_bind_text64(statement, index, text->data() ? text->data() : "", text->size(),
                                 SQLITE_STATIC, SQLITE_UTF8);
    } else {
      code = sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
    }
    if (code != SQLITE_OK) ThrowSqliteError(sqlite3_db_handle(statement), code, "binding a parameter");
    ++index;
  }
}

template <typename OnRow>
void SqliteStatement::ForEachRow(SqlParameters parameters, OnRow onRow) {
  sqlite3_stmt* statement = statement_.get();
  // Created before Bind so that a failed bind also clears the parameters bound before it.
  const ResetOnExit reset(statement);
  Bind(parameters);
  for (;;) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return;
    // The message is built before unwinding runs the guard, so the reset cannot disturb the error
    // text.
    if (code != SQLITE_ROW) ThrowSqliteError(sqlite3_db_handle(statement), code, sqlite3_sql(statement));
    if (!onRow(statement)) return;
  }
}

void SqliteStatement::Run(SqlParameters parameters) {
  ForEachRow(parameters, [](sqlite3_stmt*) { return true; });
}

std::optional<std::string> SqliteStatement::QueryText(SqlParameters parameters) {
  std::optional<std::string> result;
  ForEachRow(parameters, [&](sqlite3_stmt* statement) {
    result = ColumnText(statement, 0);
    // Stops after the first row; the guard then ends the unfinished query.
    return false;
  });
  return result;
}

std::vector<std::string> SqliteStatement::QueryTextColumn(SqlParameters parameters) {
  std::vector<std::string> result;
  ForEachRow(parameters, [&](sqlite3_stmt* statement) {
    if (auto text = ColumnText(statement, 0)) result.push_back(std::move(*text));
    return true;
  });
  return result;
}

}  // namespace gw
