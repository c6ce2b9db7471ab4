// What the main menu's Parking button starts: the parking scene ("ParkingScene"), loaded at the end of the
// frame in place of the loading scene. It lives in the loading scene beside the loading controller.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "ui/panels/IGameStarter.h"

class ParkingSceneStarter : public gw::Behaviour, public IGameStarter {
 public:
  static void Fields(gw::FieldList<ParkingSceneStarter>&) {}

  void StartGame() override;
};
