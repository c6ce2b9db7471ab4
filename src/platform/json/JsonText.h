// The one way the game reads JSON text: a whole document, never an exception. Whatever is wrong with the
// text comes back as a JsonTextProblem that says where (line and column, and for a value that cannot be
// held, its JSON pointer) and why. Numbers past the range of a double (1e999) are such a problem, not an
// infinity. Also the checks that a parsed number fits the C++ type a reader wants, shared by the readers.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace gw {

struct JsonTextProblem {
  int line = 1;           // 1-based, of the start of the offending token
  int column = 1;         // 1-based, in bytes
  std::string pointer;    // the JSON pointer of the value that cannot be held; empty for a syntax error
  bool malformed = true;  // a syntax error (else a value out of range at `pointer`)
  std::string reason;

  // "malformed JSON at line 3, column 12: <reason>" for a syntax error, "at /a/0: <reason> (line 1,
  // column 9)" for a value that cannot be held (the pointer form files report their other problems in).
  std::string Describe() const;
};

// Parses the whole of `text` into `out` (left as it was on a problem).
std::optional<JsonTextProblem> ParseJson(std::string_view text, nlohmann::json& out);
// The same, keeping the members of each object in the order of the text (for tools that write it back).
std::optional<JsonTextProblem> ParseJson(std::string_view text, nlohmann::ordered_json& out);

// The value as an int when it is an integer in the 32-bit range (unsigned ones too), else nothing.
std::optional<int> JsonInt(const nlohmann::json& value);
// The value as a float when it is a number a float can hold, else nothing.
std::optional<float> JsonFloat(const nlohmann::json& value);
// What a value is, for "expected ..., got ..." messages: a number as its JSON text ("1e+20", "3.5"), any
// other value as its type name ("string", "object").
std::string JsonValueText(const nlohmann::json& value);
// `token` as one segment of a JSON pointer ("~" as "~0", "/" as "~1").
std::string EscapePointerToken(std::string_view token);

}  // namespace gw
