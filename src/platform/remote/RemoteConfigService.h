// The remote-configuration service: text values by key, fetched once per run. On the desktop the values
// come from a JSON file named on the command line (`--remote-config FILE`) whose members map keys to
// values; without one the service has no keys. Reads mirror what the game asks of such a service: a
// string with an empty default, and int, float and bool reads with a default.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

class RemoteConfigService {
 public:
  // Replaces every value with those of the file. Members may be strings (taken as they are) or any other
  // JSON value (kept as its JSON text). Returns the problem (naming the file, the place and the reason),
  // leaving the values empty, when the file cannot be read, is not JSON, holds a number no double holds
  // (1e999) or is not a JSON object.
  static std::optional<std::string> LoadFile(const std::filesystem::path& file);
  // Values set directly have no file behind them.
  static void SetValues(std::map<std::string, std::string, std::less<>> values);
  static void Clear() { SetValues({}); }
  // `remote value "key"`, led by the file the values came from ("remote.json: remote value \"key\""),
  // for messages about a value.
  static std::string Describe(std::string_view key);

  static bool HasKey(std::string_view key);
  // The text under `key`, or nothing when the service has no such key.
  static std::optional<std::string> GetString(std::string_view key);
  // Typed reads: the default when the key is missing, and the default with a warning (naming the file,
  // the key and the text) when its text is not of that type or out of its range (3.5 or 1e20 for an int).
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
};

}  // namespace gw
