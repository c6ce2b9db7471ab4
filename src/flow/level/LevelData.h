// The level builder's own records: one grid cell of a builder layout (its column, row and the palette
// entry placed there) and whether a layout is drawn flat or in 3D. Authoring data, not read while playing;
// not to be confused with the saved level record, Ombrin::Holders::LevelData.
#pragma once

#include <span>
#include <string>

#include "platform/scene/Fields.h"

namespace Vellmark::LevelBuilder {

enum class LevelType { TwoDimensional = 0, ThreeDimensional = 1 };

struct LevelData {
  int x = 0;
  int y = 0;
  std::string paletteId;

  static void Fields(gw::FieldList<LevelData>& f) {
    f.field("x", &LevelData::x);
    f.field("y", &LevelData::y);
    f.field("paletteId", &LevelData::paletteId);
  }

  friend bool operator==(const LevelData&, const LevelData&) = default;
};

}  // namespace Vellmark::LevelBuilder

template <>
struct gw::EnumNames<Vellmark::LevelBuilder::LevelType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "TwoDimensional"}, {1, "ThreeDimensional"}};
    return kNames;
  }
};
