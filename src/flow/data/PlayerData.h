// The saved player record (key "PlayerData"): the two currencies and the sound, vibration and colour-blind
// switches (a record saved before the colour-blind switch existed reads it as off).
// Saved whole, right after every change, by whoever changed it.
#pragma once

#include "platform/scene/Fields.h"

struct PlayerData {
  int GoldAmount = 0;
  int DiamondAmount = 0;
  bool IsSoundOff = false;
  bool IsVibrationOff = false;
  bool IsColorBlindModeOn = false;

  bool operator==(const PlayerData&) const = default;

  static void Fields(gw::FieldList<PlayerData>& f) {
    f.field("GoldAmount", &PlayerData::GoldAmount);
    f.field("DiamondAmount", &PlayerData::DiamondAmount);
    f.field("IsSoundOff", &PlayerData::IsSoundOff);
    f.field("IsVibrationOff", &PlayerData::IsVibrationOff);
    f.field("IsColorBlindModeOn", &PlayerData::IsColorBlindModeOn);
  }
};
