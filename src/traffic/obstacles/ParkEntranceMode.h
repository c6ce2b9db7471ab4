// How a parking entrance looks: an automatic barrier, a metal door, or nothing.
#pragma once

#include <span>

#include "platform/scene/Fields.h"

namespace Vellmark::LevelBuilder {
enum class ParkEntranceMode { AutomaticBarrier = 0, MetalDoor = 1, None = 2 };
}  // namespace Vellmark::LevelBuilder

template <>
struct gw::EnumNames<Vellmark::LevelBuilder::ParkEntranceMode> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "AutomaticBarrier"}, {1, "MetalDoor"}, {2, "None"}};
    return kNames;
  }
};
