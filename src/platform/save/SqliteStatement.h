// A prepared SQLite statement kept for reuse. Values only ever reach SQL through bound parameters. Every
// run starts from fresh bindings and leaves the statement reset, even when it throws: a statement left
// mid-query would hold its read snapshot open and the connection would stop seeing other processes' saves.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace gw {

class SqliteDatabase;

// Texts are bound without copying; they only need to live for the duration of the call.
using SqlParameter = std::variant<std::string_view, std::int64_t>;
using SqlParameters = std::initializer_list<SqlParameter>;

class SqliteStatement {
 public:
  SqliteStatement(const SqliteDatabase& database, std::string_view sql);

  // Runs to completion, ignoring any rows.
  void Run(SqlParameters parameters = {});
  // The first column of the first row; nothing when there is no row or the column is NULL.
  std::optional<std::string> QueryText(SqlParameters parameters = {});
  // The first column of every row, NULLs skipped.
  std::vector<std::string> QueryTextColumn(SqlParameters parameters = {});

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  void Bind(SqlParameters parameters);
  // Steps through the rows, handing each to `onRow` until it returns false.
  template <typename OnRow>
  void ForEachRow(SqlParameters parameters, OnRow onRow);

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace gw
