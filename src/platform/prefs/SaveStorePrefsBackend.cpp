#include "platform/prefs/SaveStorePrefsBackend.h"

#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"

namespace gw {

PrefMap SaveStorePrefsBackend::Load() {
  PrefMap values;
  const auto text = store_.Load(kKey);
  if (!text) return values;
  nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    store_.MoveAside(kKey, "the stored preferences cannot be read back");
    return values;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else if (value.is_number()) {
      values[key] = value.get<float>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      Debug::LogWarning("Stored preference \"" + key + "\" has an unknown kind of value and is ignored");
    }
  }
  return values;
}

void SaveStorePrefsBackend::Store(const PrefMap& values) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
  }
  store_.Save(kKey, document.dump());
}

}  // namespace gw
