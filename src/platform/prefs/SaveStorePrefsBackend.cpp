/*
 * Converts the preference map to one JSON object in the save store and back. Load sorts each JSON
 * value into an int, float or string and skips with a warning what fits none of them. Store writes
 * just the map, so skipped entries are absent from the next record.
 */
#include "platform/prefs/SaveStorePrefsBackend.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonText.h"
#include "platform/log/Debug.h"

namespace gw {

PrefMap SaveStorePrefsBackend::Load() {
  PrefMap values;
  const auto text = store_.Load(kKey);
  if (!text) return values;
  nlohmann::json document;
  const auto problem = ParseJson(*text, document);
  if (problem || !document.is_object()) {
    // Moved aside before returning, because the next Store saves under this same key.
    store_.MoveAside(kKey,
                     "the stored preferences cannot be read back (" +
                         (problem ? problem->Describe()
                                  : "at /: expected an object, got " + std::string(document.type_name())) +
                         ")");
    return values;
  }
  for (const auto& [key, value] : document.items()) {
    const std::optional<int> integer = JsonInt(value);
    const std::optional<float> number = JsonFloat(value);
    if (integer) {
      values[key] = *integer;
    } else if (value.is_number_integer()) {
      // Caught before the float branch, where an integer such as 3000000000 could otherwise turn
      // into a float preference.
      Debug::LogWarning("Stored preference \"" + key + "\" is " + value.dump() +
                        ", outside the 32-bit range of an integer preference; it is ignored");
    } else if (number) {
      values[key] = *number;
    } else if (value.is_number()) {
      Debug::LogWarning("Stored preference \"" + key + "\" is " + value.dump() +
                        ", outside the range of a float preference; it is ignored");
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      Debug::LogWarning("Stored preference \"" + key + "\" has an unknown kind of value and is ignored");
    }
  }
  return values;
}

void SaveStorePrefsBackend::Store(const PrefMap& values) {
  // Starts as an object, not null, so an empty map is written as {} and Load accepts it.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
  }
  store_.Save(kKey, document.dump());
}

}  // namespace gw
