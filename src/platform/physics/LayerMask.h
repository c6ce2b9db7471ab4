// Layer masks: a bit per object layer (bit n = layer n), as ray casts and overlap queries take them.
// Names come from gw::LayerNames, so the game's own layers work once it has named them.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/Fields.h"

namespace gw {

struct LayerMask {
  int value = 0;

  static void Fields(FieldList<LayerMask>& f) { f.field("value", &LayerMask::value); }

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}    // NOLINT(google-explicit-constructor): masks are ints
  constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

  // The mask of the named layers; names no layer has are skipped.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  static int GetMask(std::span<const std::string> layerNames);
  // The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view layerName);
  // The layer's name, empty when it has none or the index is out of range.
  static std::string LayerToName(int layer);
};

}  // namespace gw
