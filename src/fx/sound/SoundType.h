// The game's sound effects by type; each type has one authored clip and, in a scene, at most one source.
#pragma once

#include <span>

#include "platform/scene/Fields.h"

enum class SoundType {
  TrafficLightClick = 0,
  CarParked = 1,
  CarCrashed = 2,
  LevelCompleted = 3,
  CarMoving = 4,
  SuccessScreenCoinCollect = 5,
  CarWentOutOfScreen = 6,
  ButtonClick = 7,
  TapRefused = 8  // a tap the game cannot take: a soft "nope"
};

namespace gw {
template <>
struct EnumNames<SoundType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {
        {0, "TrafficLightClick"},  {1, "CarParked"},   {2, "CarCrashed"},
        {3, "LevelCompleted"},     {4, "CarMoving"},   {5, "SuccessScreenCoinCollect"},
        {6, "CarWentOutOfScreen"}, {7, "ButtonClick"}, {8, "TapRefused"}};
    return kNames;
  }
};
}  // namespace gw
