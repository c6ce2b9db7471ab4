/*
 * Keeps one process-wide array of layer names and searches it in both directions, by scanning for
 * a name or by indexing with a number.
 */
#include "platform/data/LayerNames.h"

#include <array>
#include <stdexcept>

namespace gw {
namespace {
std::array<std::string, LayerNames::kCount>& Names() {
  // Entries after the sixth are left as empty strings, and an empty entry means the layer has no
  // name.
  static std::array<std::string, LayerNames::kCount> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                              "",        "Water",         "UI"};
  return names;
}
}  // namespace

void LayerNames::Set(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) throw std::out_of_range("layer index " + std::to_string(layer));
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

std::optional<int> LayerNames::Find(std::string_view name) {
  // Without this check an empty name would match the first unnamed layer, index 3 at start-up.
  if (name.empty()) return std::nullopt;
  for (int i = 0; i < kCount; ++i) {
    if (Names()[static_cast<size_t>(i)] == name) return i;
  }
  return std::nullopt;
}

std::string LayerNames::NameOf(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

}  // namespace gw
