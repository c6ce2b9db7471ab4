/*
 * Keeps preferences in one in-memory map and hands the whole map to the backend after each change.
 * Reads never touch the backend; SetBackend is where values are loaded, so it has to run before
 * reads that expect stored data.
 */
#include "platform/prefs/PlayerPrefs.h"

namespace gw {
namespace {

struct PrefsState {
  PrefMap values;
  std::unique_ptr<PrefsBackend> backend;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
  const auto& values = State().values;
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  // The stored type must match exactly: an int saved as 3 and read with GetFloat gives the
  // default, not 3.0.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

void Set(const std::string& key, PrefValue value) {
  State().values[key] = std::move(value);
  PlayerPrefs::Save();
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return State().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  State().values.erase(key);
  Save();
}

void PlayerPrefs::DeleteAll() {
  State().values.clear();
  Save();
}

void PlayerPrefs::Save() {
  if (State().backend) State().backend->Store(State().values);
}

void PlayerPrefs::SetBackend(std::unique_ptr<PrefsBackend> backend) {
  State().backend = std::move(backend);
  // The loaded map replaces the current one without merging, so values set earlier are gone from
  // memory, and a null backend leaves an empty map.
  State().values = State().backend ? State().backend->Load() : PrefMap{};
}

}  // namespace gw
