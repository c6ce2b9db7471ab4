// The state of a level attempt as the game manager holds it. Playing is declared but never entered: an
// attempt waits to start until the first win or loss ends it.
#pragma once

#include <span>

#include "platform/scene/Fields.h"

enum class GameStates { WaitingToStart = 0, Playing = 1, GameOver = 2 };

namespace gw {
template <>
struct EnumNames<GameStates> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "WaitingToStart"}, {1, "Playing"}, {2, "GameOver"}};
    return kNames;
  }
};
}  // namespace gw
