// The saved progress of the parking mode (key "ParkingData"), kept beside the traffic game's records and
// never touching them. CurrentLevelIndex is the position in the parking level list of the level to play
// next; LevelsWon counts the parking wins and never wraps, so it keeps counting once the list loops.
#pragma once

#include "platform/scene/Fields.h"

struct ParkingData {
  int CurrentLevelIndex = 0;
  int LevelsWon = 0;

  bool operator==(const ParkingData&) const = default;

  static void Fields(gw::FieldList<ParkingData>& f) {
    f.field("CurrentLevelIndex", &ParkingData::CurrentLevelIndex);
    f.field("LevelsWon", &ParkingData::LevelsWon);
  }
};
