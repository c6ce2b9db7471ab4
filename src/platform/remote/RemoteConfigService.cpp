#include "platform/remote/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

namespace gw {
namespace {
std::map<std::string, std::string, std::less<>>& Values() {
  static std::map<std::string, std::string, std::less<>> values;
  return values;
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::string> RemoteConfigService::LoadFile(const std::filesystem::path& file) {
  Clear();
  std::ifstream in(file);
  if (!in) return "cannot read remote configuration file " + file.string();
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    return file.string() + ": malformed JSON: " + e.what();
  }
  if (!document.is_object()) return file.string() + ": expected an object of keys and values";
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : document.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  SetValues(std::move(values));
  return std::nullopt;
}

void RemoteConfigService::SetValues(std::map<std::string, std::string, std::less<>> values) {
  Values() = std::move(values);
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
  return text ? ParseNumber<int>(*text).value_or(defaultValue) : defaultValue;
}

float RemoteConfigService::GetFloat(std::string_view key, float defaultValue) {
  const auto text = GetString(key);
  return text ? ParseNumber<float>(*text).value_or(defaultValue) : defaultValue;
}

bool RemoteConfigService::GetBool(std::string_view key, bool defaultValue) {
  const auto text = GetString(key);
  if (!text) return defaultValue;
  if (*text == "true" || *text == "1") return true;
  if (*text == "false" || *text == "0") return false;
  return defaultValue;
}

}  // namespace gw
