// Payload types of the game's notifications: which emoji a placed vehicle shows, and the steps of the
// first-level tutorial.
#pragma once

#include <span>

#include "platform/scene/Fields.h"

enum class EmojiTypes { WrongPlaced = 0, RightPlaced = 1 };

enum class TutorialSteps { SelectCar = 0, ActivateLight = 1, SelectTarget = 2, VehiclePlaced = 3 };

template <>
struct gw::EnumNames<EmojiTypes> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "WrongPlaced"}, {1, "RightPlaced"}};
    return kNames;
  }
};
