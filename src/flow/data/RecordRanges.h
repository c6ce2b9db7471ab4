// The valid ranges of the numbers in the saved player and level records, and the arithmetic that keeps
// them there. A loaded record is brought into its ranges field by field, with a warning naming the key,
// the field, the saved value and the value used (a record that is not JSON, or holds a number its field's
// type cannot hold, never gets this far: the save manager keeps it aside). Ranges:
//   PlayerData  GoldAmount, DiamondAmount   0 .. INT_MAX
//   LevelData   RealLevelIndex              at most kMaxLevelIndex; then the data manager brings an index
//                                           outside the level list (below zero too) to the loop start
//               FakeLevelIndex              0 .. kMaxLevelIndex
//               PlayerLevelIndex            0 .. kMaxLevelIndex
//               CurrentXp                   0 .. INT_MAX
// kMaxLevelIndex leaves room for every "+ 1" the game does with a level number (a win, "Level N + 1",
// analytics) to stay far from overflow, and is beyond any count of levels a player can pass.
#pragma once

#include <climits>
#include <string_view>

#include "flow/data/LevelData.h"
#include "flow/data/PlayerData.h"

namespace RecordRanges {

inline constexpr int kMaxLevelIndex = 99'999'999;
inline constexpr int kMaxBalance = INT_MAX;
inline constexpr int kMaxXp = INT_MAX;

// Brings each field into its range; returns whether any was outside (each such field is warned about).
bool Clamp(PlayerData& record, std::string_view key);
bool Clamp(Ombrin::Holders::LevelData& record, std::string_view key);

// `value` + `gain`, never past `max` and never below zero (nor below `value` when it already is): a gain
// neither wraps around nor, when negative, takes a balance into debt.
int AddGain(int value, int gain, int max);
// `value` - `cost`, saturated to the int range: spending may go below zero, wrapping never happens.
int SubtractCost(int value, int cost);
// A wide count (an experience threshold) as an int, saturated to the int range.
int Saturate(long long value);

}  // namespace RecordRanges
