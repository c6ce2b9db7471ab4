// Reads a record back from the save store the way a test checks what the game kept: strictly, so a field
// the record does not know fails the read.
#pragma once

#include <optional>
#include <string>

#include "platform/data/JsonFields.h"
#include "platform/save/SaveStore.h"

namespace gw::testing {

// The record saved under `key`, or nothing when the key is missing or its value is not a whole T.
template <typename T>
std::optional<T> SavedRecord(const SaveStore& store, const std::string& key) {
  const std::optional<std::string> text = store.Load(key);
  if (!text) return std::nullopt;
  T value{};
  if (FromJsonText(*text, value, {.rejectUnknownFields = true, .resolveRef = nullptr})) return std::nullopt;
  return value;
}

}  // namespace gw::testing
