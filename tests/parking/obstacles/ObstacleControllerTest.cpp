/*
 * Drives a vehicle to and from its lot and checks how an obstacle beside that lot reacts. Arriving
 * on the lot or leaving it is the change that switches the obstacle. A repeatable obstacle toggles
 * and keeps its cell throughout, whereas a one-time obstacle goes at the first change and frees
 * its cell. The tests let ObstacleController::kInitialDelay pass before they move anything, and a
 * vehicle already placed at the start does not count as a change.
 */
#include <gmock/gmock.h>

#include "parking/lots/ParkingLotObstacle.h"
#include "parking/support/ParkingFixture.h"

namespace ParkingTests {
namespace {

// Vehicle 8 on cell 0 of a 3 x 3 grid, its lot on cell 8, and a switchable obstacle standing on cell 5,
// next to the lot.
class ObstacleControllerTest : public ParkingFixture {
 protected:
  // Passing 8 as the vehicle's cell starts it on its own lot.
  void BuildYard(bool once, int vehicleCell = 0) {
    BuildLevel([&] {
      MakeGrid(3, 3);
      lot = &MakeLot(8, 8);
      obstacle = &MakeObstacle(5, once);
      vehicle = &MakeVehicle(8, vehicleCell);
    });
  }
  // Makes one complete move. The fatal assertion leaves only this helper, so after a refused move
  // the calling test carries on.
  void Send(ItemBase& target) {
    ASSERT_TRUE(moves->TryToMove(*vehicle, target));
    DriveUntilStill(*vehicle);
  }
  bool Standing() const { return obstacle->obstacle->activeSelf(); }

  EmptyParkingLot* lot = nullptr;
  ObstacleController* obstacle = nullptr;
  VehicleController* vehicle = nullptr;
};

TEST_F(ObstacleControllerTest, ARepeatableObstacleSwitchesEachTimeAPlacedVehicleComesOrGoes) {
  BuildYard(false);
  RunSeconds(ObstacleController::kInitialDelay);
  ASSERT_TRUE(obstacle->isActivate);
  EXPECT_EQ(CellAtIndex(5).currentObject.get(), &obstacle->gameObject());
  gw::LogCapture log;

  Send(*lot);
  // The state flips on arrival, but the stick needs this time to finish its swing before its angle
  // can be checked.
  RunSeconds(ObstacleController::kSwingSeconds);
  EXPECT_FALSE(obstacle->isActivate);
  EXPECT_FALSE(Standing());
  // Euler angles are read back between 0 and 360, so -90 appears as 270.
  EXPECT_NEAR(obstacle->stick->localEulerAngles().z, 270.f, 0.01f) << "swung down to -90";
  EXPECT_EQ(obstacle->baseMeshRenderer->materials.at(1), lightGreen.material);
  EXPECT_TRUE(log.Contains("Set DeActive", gw::LogType::Log));
  EXPECT_EQ(CellAtIndex(5).currentObject.get(), &obstacle->gameObject())
      << "a repeatable obstacle keeps its cell";

  // The placed vehicle leaving the lot is a change next to the obstacle too.
  Send(CellAtIndex(2));
  // One switch and not two: cell 2 is next to the obstacle as well, but stopping there is no
  // placement, so only leaving the lot counts.
  EXPECT_TRUE(obstacle->isActivate);
  EXPECT_TRUE(Standing());
  EXPECT_EQ(obstacle->baseMeshRenderer->materials.at(1), lightRed.material);

  Send(*lot);
  EXPECT_FALSE(obstacle->isActivate);
  EXPECT_FALSE(Standing());
}

TEST_F(ObstacleControllerTest, AVehicleThatStartsOnItsLotLeavesTheObstacleAlone) {
  BuildYard(false, 8);
  ASSERT_TRUE(vehicle->isPlaced);
  // Goes a little past the delay, so that a switch caused by the starting placement would have
  // shown by now.
  RunSeconds(ObstacleController::kInitialDelay + 0.1f);
  EXPECT_TRUE(obstacle->isActivate);
  EXPECT_TRUE(Standing());
}

TEST_F(ObstacleControllerTest, AOneTimeObstacleGoesForGoodAndFreesItsCell) {
  BuildYard(true);
  RunSeconds(ObstacleController::kInitialDelay);
  Send(*lot);
  EXPECT_FALSE(Standing());
  EXPECT_EQ(CellAtIndex(5).currentObject.get(), nullptr);
  EXPECT_EQ(CellAtIndex(5).status, Status::Empty);

  Send(CellAtIndex(2));
  Send(*lot);
  EXPECT_FALSE(Standing()) << "it never comes back";
  // Possible only because the cell was freed, as a repeatable obstacle would still be its current
  // object.
  Send(CellAtIndex(5));
  EXPECT_EQ(CellAtIndex(5).currentObject.get(), &vehicle->gameObject()) << "its cell takes a vehicle";
}

TEST_F(ObstacleControllerTest, ALotHeldByAnObstacleOpensWhenSomethingNextToItChanges) {
  ParkingLotObstacle* held = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    held = &MakeLot<ParkingLotObstacle>(7, 7);
    obstacle = &MakeObstacle(7, true);
    obstacle->transform().SetParent(&held->transform(), true);
    held->obstacleController = obstacle;
    // Closes the lot from the start although no vehicle is on it; the obstacle's going turns it
    // Empty.
    held->status = Status::Full;
    lot = &MakeLot(8, 8);
    vehicle = &MakeVehicle(8, 0);
  });
  RunSeconds(ObstacleController::kInitialDelay);
  // On a bare cell the obstacle itself is the cell's object. Here the lot is, and the obstacle
  // belongs to the lot.
  ASSERT_EQ(CellAtIndex(7).currentObject.get(), &held->gameObject()) << "the lot holds its cell";
  ASSERT_TRUE(Standing());

  // Lot 8 is next to cell 7, so the placement there is the change that opens the held lot.
  Send(*lot);
  EXPECT_FALSE(Standing());
  EXPECT_EQ(held->status, Status::Empty);
  EXPECT_EQ(CellAtIndex(7).currentObject.get(), nullptr);
  Send(*held);
  EXPECT_EQ(held->currentObject.get(), &vehicle->gameObject()) << "the opened lot takes a vehicle";
}

}  // namespace
}  // namespace ParkingTests
