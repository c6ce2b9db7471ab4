// The visual effects by type, each spawned from its own authored template.
#pragma once

#include <span>

#include "platform/scene/Fields.h"

enum class VfxType {
  Confetti = 0,
  Target = 1,
  Placed = 2,
  PadLockDisAppear = 3,
  CarCrash = 4,
  OutOfScreenGold = 5
};

namespace gw {
template <>
struct EnumNames<VfxType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Confetti"},         {1, "Target"},   {2, "Placed"},
                                           {3, "PadLockDisAppear"}, {4, "CarCrash"}, {5, "OutOfScreenGold"}};
    return kNames;
  }
};
}  // namespace gw
