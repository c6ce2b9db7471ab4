/*
 * Looks layer names up in the LayerNames table to build bit masks and indices, and indices up to
 * give names; it keeps no state.
 */
#include "platform/physics/LayerMask.h"

#include <cstdint>

#include "platform/data/LayerNames.h"

namespace gw {
namespace {

template <typename Names>
int MaskOf(const Names& names) {
  uint32_t mask = 0;
  for (const auto& name : names) {
    // Unknown names add no bit. The mask is unsigned so that layer 31 can set the top bit.
    if (const std::optional<int> layer = LayerNames::Find(name)) mask |= 1u << *layer;
  }
  return static_cast<int>(mask);
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  return MaskOf(layerNames);
}

int LayerMask::GetMask(std::span<const std::string> layerNames) {
  return MaskOf(layerNames);
}

int LayerMask::NameToLayer(std::string_view layerName) {
  return LayerNames::Find(layerName).value_or(-1);
}

std::string LayerMask::LayerToName(int layer) {
  return LayerNames::NameOf(layer);
}

}  // namespace gw
