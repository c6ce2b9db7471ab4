// Stored preferences: small named values (integers, floats, strings) that outlive a run, such as the level
// the dynamic level loader starts from ("Level"). Values live in memory; a backend, when installed, loads
// them once and receives every change so nothing set is lost.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace gw {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual PrefMap Load() = 0;
  virtual void Store(const PrefMap& values) = 0;
};

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // Replaces the backend (null: memory only) and reloads the values from it.
  static void SetBackend(std::unique_ptr<PrefsBackend> backend);
};

}  // namespace gw
