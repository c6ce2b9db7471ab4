/*
 * Parses JSON text into an nlohmann document and reports the first problem with its place instead
 * of throwing. ParseJson gives the library's SAX parser a DocumentBuilder, which grows the tree
 * from the events and tracks the open containers and the last key. With these it can name the
 * pointer of a number that is too large; for broken syntax it takes line and column from the
 * library's message. The other functions read single values with range checks or prepare text for
 * messages.
 */
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace gw {

using nlohmann::json;

namespace {

// Builds the document from the parser's events, as the library's own DOM parser does, but keeps the path
// to the value being read and the details of a problem instead of throwing.
template <typename Json>
class DocumentBuilder {
 public:
  // Keeps only a view, so the text must outlive the builder; Locate reads it when a problem
  // occurs.
  explicit DocumentBuilder(std::string_view text) : text_(text) {}

  Json& root() { return root_; }
  const std::optional<JsonTextProblem>& problem() const { return problem_; }

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(typename Json::number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(typename Json::number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(typename Json::number_float_t value, const typename Json::string_t&) {
    return Add(Json(value));
  }
  bool string(typename Json::string_t& value) { return Add(Json(std::move(value))); }
  bool binary(typename Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(typename Json::string_t& key) {
    // Kept until the value arrives, as Place and PointerOfNext both need it.
    key_ = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string& lastToken,
                   const typename Json::exception& error) {
    JsonTextProblem problem;
    const std::string what = error.what();
    if (error.id == 406) {
      // A number past the range of a double; the position is just after its text.
      problem.malformed = false;
      problem.pointer = PointerOfNext();
      problem.reason = "expected a number within the range of a double, got " + lastToken;
      Locate(position >= lastToken.size() ? position - lastToken.size() : 0, problem);
    } else {
      // The library's text carries the line and column after this marker.
      const std::string marker = "parse error at ";
      const size_t at = what.find(marker);
      if (at != std::string::npos) {
        const std::string located = what.substr(at + marker.size());  // "line 3, column 12: syntax..."
        int line = 0;
        int column = 0;
        if (std::sscanf(located.c_str(), "line %d, column %d", &line, &column) == 2) {
          problem.line = line;
          problem.column = column;
        } else {
          Locate(position, problem);
        }
        const size_t colon = located.find(": ");
        problem.reason = colon == std::string::npos ? located : located.substr(colon + 2);
      } else {
        Locate(position, problem);
        const size_t close = what.find("] ");
        problem.reason = close == std::string::npos ? what : what.substr(close + 2);
      }
    }
    problem_ = std::move(problem);
    // False stops the parser, so the first problem is the one kept.
    return false;
  }

 private:
  // An object or array being filled, and its JSON pointer.
  struct OpenContainer {
    // Points into the tree. It stays valid because a parent gains its next child only after this
    // container has closed, so the parent's storage does not move meanwhile.
    Json* container;
    std::string pointer;
  };

  Json* Place(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& top = *open_.back().container;
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    // A repeated key reuses its slot, so the last value wins.
    Json& slot = top[key_];
    slot = std::move(value);
    return &slot;
  }

  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json&& container) {
    // Taken before Place, which grows an array: the third element is /2, but the size after
    // placing it would give /3.
    const std::string pointer = PointerOfNext();
    open_.push_back({Place(std::move(container)), pointer});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  // The pointer of the value the parser reads next.
  std::string PointerOfNext() const {
    if (open_.empty()) return "";
    const OpenContainer& top = open_.back();
    const std::string token =
        top.container->is_array() ? std::to_string(top.container->size()) : EscapePointerToken(key_);
    return top.pointer + "/" + token;
  }

  void Locate(std::size_t offset, JsonTextProblem& problem) const {
    offset = std::min(offset, text_.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
      if (text_[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    problem.line = line;
    problem.column = static_cast<int>(offset - lineStart) + 1;
  }

  std::string_view text_;
  Json root_;
  std::vector<OpenContainer> open_;
  std::string key_;
  std::optional<JsonTextProblem> problem_;
};

}  // namespace

std::string JsonTextProblem::Describe() const {
  const std::string place = "line " + std::to_string(line) + ", column " + std::to_string(column);
  if (malformed) return "malformed JSON at " + place + ": " + reason;
  // The root has an empty pointer and is shown as "/".
  return "at " + (pointer.empty() ? std::string("/") : pointer) + ": " + reason + " (" + place + ")";
}

namespace {

template <typename Json>
std::optional<JsonTextProblem> ParseDocument(std::string_view text, Json& out) {
  DocumentBuilder<Json> builder(text);
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
  if (builder.problem()) return builder.problem();
  if (!parsed) {
    JsonTextProblem unknown;
    unknown.reason = "the text could not be parsed";
    return unknown;
  }
  // Reached only on success, so a failed parse leaves the caller's value as it was.
  out = std::move(builder.root());
  return std::nullopt;
}

}  // namespace

std::optional<JsonTextProblem> ParseJson(std::string_view text, json& out) {
  return ParseDocument(text, out);
}

std::optional<JsonTextProblem> ParseJson(std::string_view text, nlohmann::ordered_json& out) {
  return ParseDocument(text, out);
}

std::optional<int> JsonInt(const json& value) {
  // Unsigned values come first because is_number_integer is true for them too, and a huge one read
  // as int64 could wrap into range: 18446744073709551615 would pass as -1.
  if (value.is_number_unsigned()) {
    const auto wide = value.get<std::uint64_t>();
    if (wide > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(wide);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto wide = value.get<std::int64_t>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(wide);
}

std::optional<float> JsonFloat(const json& value) {
  // Integers are accepted as well. A value such as 1e39 is past the float range and gives nullopt;
  // extra precision is rounded away.
  if (!value.is_number()) return std::nullopt;
  const auto wide = value.get<double>();
  if (!std::isfinite(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
    return std::nullopt;
  return static_cast<float>(wide);
}

std::string JsonValueText(const json& value) {
  // Values other than numbers show just their type, which keeps whole objects and long strings out
  // of a message.
  return value.is_number() ? value.dump() : std::string(value.type_name());
}

std::string EscapePointerToken(std::string_view token) {
  std::string out;
  // A single pass, so the ~ of an added escape is not escaped again: a/b~c becomes a~1b~0c.
  for (char c : token) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace gw
