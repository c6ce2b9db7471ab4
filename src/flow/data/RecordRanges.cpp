/*
 * Pulls loaded records back into range and does the saturating arithmetic that changes balances.
 * Both Clamp overloads pass fields one at a time to ClampField, which corrects in place, so one
 * bad number does not cost the record its good ones. The arithmetic functions keep no state and
 * log nothing.
 */
#include "flow/data/RecordRanges.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace RecordRanges {
namespace {

// Clamps one field and warns when it was outside; returns whether it was.
bool ClampField(int& value, int min, int max, std::string_view key, const char* field) {
  const int clamped = std::clamp(value, min, max);
  if (clamped == value) return false;
  gw::Debug::LogWarning("Saved record '" + std::string(key) + "': " + field + " " + std::to_string(value) +
                        " is outside its range " + std::to_string(min) + ".." + std::to_string(max) +
                        "; using " + std::to_string(clamped));
  value = clamped;
  return true;
}

}  // namespace

bool Clamp(PlayerData& record, std::string_view key) {
  bool changed = ClampField(record.GoldAmount, 0, kMaxBalance, key, "GoldAmount");
  // Joined with |= and not ||, which would skip this field once the one before it had changed.
  changed |= ClampField(record.DiamondAmount, 0, kMaxBalance, key, "DiamondAmount");
  return changed;
}

bool Clamp(Ombrin::Holders::LevelData& record, std::string_view key) {
  // Below zero the list's own rule applies (the data manager plays the loop start instead).
  bool changed = record.RealLevelIndex > kMaxLevelIndex &&
                 ClampField(record.RealLevelIndex, 0, kMaxLevelIndex, key, "RealLevelIndex");
  changed |= ClampField(record.FakeLevelIndex, 0, kMaxLevelIndex, key, "FakeLevelIndex");
  changed |= ClampField(record.PlayerLevelIndex, 0, kMaxLevelIndex, key, "PlayerLevelIndex");
  changed |= ClampField(record.CurrentXp, 0, kMaxXp, key, "CurrentXp");
  return changed;
}

int AddGain(int value, int gain, int max) {
  // The floor drops to a value already in debt: from -50, a gain of 20 gives -30 and a gain of
  // -100 stays at -50. From 30, a gain of -50 stops at 0.
  const long long floor = std::min(0, value);
  const long long sum = static_cast<long long>(value) + gain;
  // Raising the upper bound to value keeps it at or above the floor, which std::clamp requires.
  return static_cast<int>(std::clamp(sum, floor, static_cast<long long>(std::max(max, value))));
}

int SubtractCost(int value, int cost) {
  // Widened before subtracting, since the int subtraction itself could overflow.
  return Saturate(static_cast<long long>(value) - cost);
}

int Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace RecordRanges
