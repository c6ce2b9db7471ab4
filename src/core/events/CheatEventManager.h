// Notifications of the development menu's cheat commands. Raised whether or not anything listens; the
// cheat manager handles both while it is enabled.
#pragma once

#include "core/events/Event.h"

enum class Cheats { GiveGold = 0, GiveDiamond = 1, LevelUp = 2, DestroyBossOre = 3 };

class CheatEventManager {
 public:
  CheatEventManager() = delete;

  static inline gw::Event<Cheats> ApplyCheat;
  static inline gw::Event<int> OpenSelectedLevel;  // level index
};
