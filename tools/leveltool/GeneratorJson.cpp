/*
 * Turns parsed JSON back into text by trying each value flat on one line first and, only when that
 * is too wide, opening it with one member per line and recursing into the members at a deeper
 * indent. Keys and scalars go through the library's own dump, which settles their quoting and
 * escaping.
 */
#include "leveltool/GeneratorJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>

namespace leveltool {
namespace {

constexpr std::size_t kWidth = 110;

std::string Flat(const nlohmann::ordered_json& value) {
  if (value.is_array()) {
    std::string text = "[";
    for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + Flat(value[i]);
    return text + "]";
  }
  if (value.is_object()) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      text += (first ? "" : ", ") + nlohmann::ordered_json(key).dump() + ": " + Flat(member);
      first = false;
    }
    return text + "}";
  }
  return value.dump();
}

// Characters, as Python counts a string's length: UTF-8 continuation bytes do not count.
std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return count;
}

}  // namespace

std::string DumpLikeGenerator(const nlohmann::ordered_json& value, int indent) {
  std::string flat = Flat(value);
  const bool container = value.is_array() || value.is_object();
  // Scalars and empty containers stay on one line, however wide. The width counts the indent but
  // not the key before the value or the comma after it: at indent 4, 106 characters stay flat and
  // 107 open.
  if (!container || value.empty() || Characters(flat) + static_cast<std::size_t>(indent) <= kWidth)
    return flat;
  const std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
  std::string text = value.is_array() ? "[\n" : "{\n";
  bool first = true;
  for (const auto& [key, member] : value.items()) {
    text += first ? "" : ",\n";
    first = false;
    text += pad;
    // items() gives an array's positions as keys, so only objects write theirs.
    if (value.is_object()) text += nlohmann::ordered_json(key).dump() + ": ";
    text += DumpLikeGenerator(member, indent + 2);
  }
  return text + "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (value.is_array() ? "]" : "}");
}

}  // namespace leveltool
