// The development menu's teleport on a level being played: every convoy stands on its last target.
#include <gtest/gtest.h>

#include "levelcheck/LevelSession.h"
#include "main/devmenu/CheatPanel.h"
#include "platform/scene/World.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"

namespace {

TEST(TeleportCheatTest, EveryConvoyJumpsToItsLastTargetWhileALevelIsPlayed) {
  levelcheck::LevelSession session(GW_ASSETS_DIR, 2);
  // Lets the level play for a second first, so the teleport acts on a running level.
  session.RunSeconds(1.f);
  game::CheatPanel panel;
  panel.TeleportAllCarsToTargets();
  const std::vector<CarAreaController*> areas = gw::FindObjectsOfType<CarAreaController>();
  // With no areas the loops below would check nothing and the test would still pass.
  ASSERT_FALSE(areas.empty());
  for (const CarAreaController* area : areas) {
    const gw::Vector3 last = area->targets.back()->position();
    // Every car of an area is compared with the same point, and no frame runs after the teleport,
    // so the call itself must have moved them.
    for (const auto& car : area->carControllers) {
      EXPECT_TRUE(car->transform().position() == last)
          << car->name() << " at " << car->transform().position();
    }
  }
  EXPECT_TRUE(session.LogLines("warning").empty()) << session.Report();
}

}  // namespace
