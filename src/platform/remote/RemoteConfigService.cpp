#include "platform/remote/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/files/RegularFile.h"
#include "platform/json/JsonText.h"
#include "platform/log/Debug.h"

namespace gw {
namespace {
std::map<std::string, std::string, std::less<>>& Values() {
  static std::map<std::string, std::string, std::less<>> values;
  return values;
}

std::string& Source() {
  static std::string source;
  return source;
}

// The whole text as an int; nothing for other text and for numbers an int cannot hold (3.5, 1e20).
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// The whole text as a float; nothing for other text and for numbers past a float's range (1e39). Numbers
// too small for a float read as zero, as they do in the JSON files.
std::optional<float> ParseFloat(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ptr != end || (ec != std::errc{} && ec != std::errc::result_out_of_range)) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Past the range of a double: too small (a negative exponent) reads as zero, too large is refused.
    const size_t exponent = text.find_first_of("eE");
    const bool tooSmall = exponent != std::string::npos && text.compare(exponent + 1, 1, "-") == 0;
    if (!tooSmall) return std::nullopt;
    return 0.f;
  }
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    return std::nullopt;
  return static_cast<float>(value);
}

// The typed read of a key the service has: its value, or the default with a warning naming the source,
// the key and what the text is.
template <typename T>
T Typed(std::string_view key, const std::string& text, std::optional<T> value, T defaultValue,
        const char* expected) {
  if (value) return *value;
  std::ostringstream fallback;
  fallback << defaultValue;
  Debug::LogWarning(RemoteConfigService::Describe(key) + ": expected " + expected + ", got \"" + text +
                    "\"; the default " + fallback.str() + " is used");
  return defaultValue;
}
}  // namespace

std::optional<std::string> RemoteConfigService::LoadFile(const std::filesystem::path& file) {
  Clear();
  // A FIFO in the file's place would wait forever on a plain open.
  const FileText read = ReadRegularFile(file);
  if (read.problem) return "cannot read remote configuration file " + file.string() + ": " + *read.problem;
  nlohmann::json document;
  if (const auto problem = ParseJson(read.text, document)) return file.string() + ": " + problem->Describe();
  if (!document.is_object()) return file.string() + ": expected an object of keys and values";
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : document.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  SetValues(std::move(values));
  Source() = file.string();
  return std::nullopt;
}

void RemoteConfigService::SetValues(std::map<std::string, std::string, std::less<>> values) {
  Values() = std::move(values);
  Source().clear();
}

std::string RemoteConfigService::Describe(std::string_view key) {
  const std::string value = "remote value \"" + std::string(key) + "\"";
  return Source().empty() ? value : Source() + ": " + value;
}

bool RemoteConfigService::HasKey(std::string_view key) {
  return Values().find(key) != Values().end();
}

std::optional<std::string> RemoteConfigService::GetString(std::string_view key) {
  const auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  return it->second;
}

int RemoteConfigService::GetInt(std::string_view key, int defaultValue) {
  const auto text = GetString(key);
  if (!text) return defaultValue;
  return Typed(key, *text, ParseInt(*text), defaultValue, "an integer in the 32-bit range");
}

float RemoteConfigService::GetFloat(std::string_view key, float defaultValue) {
  const auto text = GetString(key);
  if (!text) return defaultValue;
  return Typed(key, *text, ParseFloat(*text), defaultValue, "a number in the range of a float");
}

bool RemoteConfigService::GetBool(std::string_view key, bool defaultValue) {
  const auto text = GetString(key);
  if (!text) return defaultValue;
  std::optional<bool> value;
  if (*text == "true" || *text == "1") value = true;
  if (*text == "false" || *text == "0") value = false;
  return Typed(key, *text, value, defaultValue, "true, false, 1 or 0");
}

}  // namespace gw
