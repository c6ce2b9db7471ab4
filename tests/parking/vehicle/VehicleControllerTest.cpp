/*
 * Drives vehicles over a small grid and checks what placing, leaving, wrong lots and blocked ways
 * do to cells, lots, score, lights and messages. BuildLevel wakes what its lambda makes, so
 * start-up results can be read straight after it. A move then goes through moves->TryToMove, which
 * answers at once, while the drive itself needs frames to be run. Vehicle, cell and lot refer to
 * each other, and the tests check both sides of those links so that one cannot go stale unnoticed.
 * Points are read from play->vehicleCount, and wins, messages and emojis from the fixture's
 * recorders.
 */
#include <gmock/gmock.h>

#include "parking/lots/ParkingLotHydraulics.h"
#include "parking/support/ParkingFixture.h"

namespace ParkingTests {
namespace {

// A 3 x 3 grid (cells 0-2 on the front row, 6-8 at the back): vehicle 8 starts on cell 0, its lot bears 8
// and stands on cell 8.
class VehicleControllerTest : public ParkingFixture {
 protected:
  // The grid has to be made first: CellPosition divides by the column count, which is zero until
  // MakeGrid sets it. Passing 8 puts the vehicle on its own lot from the start.
  void BuildYard(int vehicleCell = 0) {
    BuildLevel([&] {
      MakeGrid(3, 3);
      lot = &MakeLot(8, 8);
      vehicle = &MakeVehicle(8, vehicleCell);
    });
  }
  // Gives back the answer to the request, not the outcome of the drive. DriveUntilStill runs at
  // least 0.2 s of frames even when the vehicle is not Moving, because an accepted move leaves it
  // Idle for a short delay first.
  bool Send(ItemBase& target) {
    const bool accepted = moves->TryToMove(*vehicle, target);
    DriveUntilStill(*vehicle);
    return accepted;
  }

  // Both stay null until a BuildLevel lambda sets them. A test that lays out its own yard must
  // assign vehicle before it calls Send.
  EmptyParkingLot* lot = nullptr;
  VehicleController* vehicle = nullptr;
};

// Nothing is run between building and checking, so start-up alone has to place the vehicle. It is
// the one vehicle in the level, so its single point meets the target of 1 and brings the win.
TEST_F(VehicleControllerTest, AVehicleStartingOnItsOwnLotIsPlacedAndScoresOnItsFirstFrame) {
  BuildYard(8);
  EXPECT_TRUE(vehicle->isPlaced);
  EXPECT_EQ(lot->currentObject.get(), &vehicle->gameObject());
  EXPECT_EQ(vehicle->targetItemBase.get(), lot);
  EXPECT_EQ(play->vehicleCount, 1);
  EXPECT_EQ(play->targetVehicleCount, 1) << "grid vehicles are counted like cars";
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(vehicle->vehicleMeshRenderer->material(), placed.material);
}

TEST_F(VehicleControllerTest, AVehicleStartingOnABareCellHoldsItAndIsNotPlaced) {
  BuildYard();
  EXPECT_FALSE(vehicle->isPlaced);
  EXPECT_EQ(vehicle->state, States::Idle);
  EXPECT_EQ(vehicle->cellManager.get(), &CellAtIndex(0));
  EXPECT_EQ(CellAtIndex(0).currentObject.get(), &vehicle->gameObject());
  EXPECT_EQ(CellAtIndex(0).status, Status::Full);
  EXPECT_EQ(vehicle->targetParkingLotController.get(), lot) << "found by its number";
  EXPECT_EQ(play->vehicleCount, 0);
}

// Vehicle number and cell index are both 3 here, while lot 3 is on cell 8. A placement check that
// compared the number with the cell index, not with the lot underfoot, would score wrongly.
TEST_F(VehicleControllerTest, ACellBearingTheNumberOfALotElsewherePlacesNothing) {
  BuildLevel([&] {
    MakeGrid(3, 3);
    lot = &MakeLot(3, 8);  // lot 3 stands on cell 8
    vehicle = &MakeVehicle(3, 3);
  });
  EXPECT_FALSE(vehicle->isPlaced);
  EXPECT_EQ(lot->currentObject.get(), nullptr);
  EXPECT_EQ(play->vehicleCount, 0);
  EXPECT_EQ(wins, 0);
}

TEST_F(VehicleControllerTest, DrivingOntoItsOwnLotPlacesItWithAHappyEmojiAndScores) {
  BuildYard();
  ASSERT_TRUE(Send(*lot));
  EXPECT_EQ(Flat(vehicle->transform().position()), Flat(lot->transform().position()));
  EXPECT_EQ(vehicle->state, States::Placed);
  EXPECT_TRUE(vehicle->isPlaced);
  EXPECT_EQ(lot->currentObject.get(), &vehicle->gameObject());
  EXPECT_EQ(lot->status, Status::Full);
  EXPECT_EQ(vehicle->cellManager.get(), &CellAtIndex(8));
  EXPECT_EQ(CellAtIndex(0).currentObject.get(), nullptr) << "the cell it left is free";
  EXPECT_EQ(CellAtIndex(0).status, Status::Empty);
  EXPECT_EQ(play->vehicleCount, 1);
  EXPECT_EQ(wins, 1);
  // ElementsAre wants exactly one emoji, so handling the same arrival twice would fail here.
  EXPECT_THAT(emojis, testing::ElementsAre(EmojiTypes::RightPlaced));
  EXPECT_TRUE(vehicle->obstacle->activeSelf()) << "a standing vehicle blocks the graph again";
  EXPECT_FALSE(vehicle->pathFollower->canMove);
  EXPECT_EQ(vehicle->backLightMeshRenderer->material(), lightGreen.material) << "the green flash";
  // The flash is read right after the stop; 0.6 s later it must have given way to the dark green
  // material.
  RunSeconds(0.6f);
  EXPECT_EQ(vehicle->backLightMeshRenderer->material(), darkGreen.material);
}

TEST_F(VehicleControllerTest, MovingAPlacedVehicleAwayFromItsLotTakesThePointBack) {
  BuildYard(8);
  ASSERT_EQ(play->vehicleCount, 1);
  ASSERT_TRUE(Send(CellAtIndex(2)));
  EXPECT_EQ(play->vehicleCount, 0);
  EXPECT_FALSE(vehicle->isPlaced);
  EXPECT_EQ(vehicle->state, States::Idle);
  EXPECT_EQ(lot->currentObject.get(), nullptr);
  EXPECT_EQ(lot->status, Status::Empty);
  EXPECT_EQ(CellAtIndex(2).currentObject.get(), &vehicle->gameObject());
  EXPECT_EQ(vehicle->cellManager.get(), &CellAtIndex(2));
  EXPECT_EQ(vehicle->backLightMeshRenderer->material(), lightRed.material) << "the red flash";

  // The second trip shows that leaving cleared the placement fully: the count goes 1, 0, 1.
  ASSERT_TRUE(Send(*lot));
  EXPECT_EQ(play->vehicleCount, 1) << "and earns it again";
}

TEST_F(VehicleControllerTest, ParkingOnAnotherLotIsAWrongPlaceAndScoresNothing) {
  EmptyParkingLot* other = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    lot = &MakeLot(8, 8);
    other = &MakeLot(2, 2);
    vehicle = &MakeVehicle(8, 0);
  });
  ASSERT_TRUE(Send(*other));
  EXPECT_EQ(other->currentObject.get(), &vehicle->gameObject());
  EXPECT_FALSE(vehicle->isPlaced);
  // A wrong lot is occupied like a plain cell: the vehicle ends Idle, not Placed, and can be sent
  // on.
  EXPECT_EQ(vehicle->state, States::Idle);
  EXPECT_EQ(play->vehicleCount, 0);
  EXPECT_THAT(emojis, testing::ElementsAre(EmojiTypes::WrongPlaced));

  ASSERT_TRUE(Send(*lot)) << "the wrong lot is let go";
  EXPECT_EQ(other->currentObject.get(), nullptr);
  EXPECT_EQ(play->vehicleCount, 1);
}

TEST_F(VehicleControllerTest, TheVehicleDrivesRoundAStandingVehicle) {
  VehicleController* blocker = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    lot = &MakeLot(8, 6);  // straight ahead, two cells on
    vehicle = &MakeVehicle(8, 0);
    blocker = &MakeVehicle(5, 3);  // the cell in between
  });
  // TryToMove is called directly because Send would run the whole drive without a chance to
  // measure each frame.
  ASSERT_TRUE(moves->TryToMove(*vehicle, *lot));
  float closest = 10.f;
  // The first 12 frames run whatever the state is, since the vehicle is still Idle during the move
  // delay. Cells 0, 3 and 6 share a column, so driving straight would bring the distance to the
  // blocker on cell 3 close to 0, while the next column keeps it about 1.
  for (int frame = 0; frame < 600 && (vehicle->state == States::Moving || frame < 12); ++frame) {
    Run(1);
    closest = std::min(closest, gw::Vector3::Distance(Flat(vehicle->transform().position()),
                                                      Flat(blocker->transform().position())));
  }
  EXPECT_TRUE(vehicle->isPlaced);
  EXPECT_GT(closest, 0.5f) << "it never drove over the other vehicle's cell";
}

TEST_F(VehicleControllerTest, AMoveWhosePathEndsShortSaysNoValidPathAndLeavesTheVehicleWhereItWas) {
  ParkingLotHydraulics* barrierLot = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    barrierLot = &MakeLot<ParkingLotHydraulics>(8, 8);
    barrierLot->obstacle = &MakeBlock("BarrierBlock", barrierLot->transform());  // the barriers stand
    vehicle = &MakeVehicle(8, 0);
  });
  const gw::Vector3 start = vehicle->transform().position();
  // Selecting first gives the later Idle check something to prove, as the vehicle would otherwise
  // have been Idle all along.
  vehicle->SetSelected();
  gw::LogCapture log;

  EXPECT_FALSE(Send(*barrierLot));
  // The extra second would expose a refused move that still started after the delay.
  RunSeconds(1.f);
  EXPECT_TRUE(log.Contains("No valid path", gw::LogType::Log));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No valid path");
  EXPECT_EQ(messages[0].origin, &vehicle->transform());
  EXPECT_EQ(vehicle->state, States::Idle) << "unselected";
  EXPECT_EQ(vehicle->transform().position(), start);
  EXPECT_TRUE(vehicle->obstacle->activeSelf());
  EXPECT_EQ(CellAtIndex(0).currentObject.get(), &vehicle->gameObject());
  EXPECT_EQ(barrierLot->currentObject.get(), nullptr);
  // The vehicle's own block must be back in the graph, so a path from the neighbouring cell 1 has
  // to end before the vehicle's position. Reading points.back() relies on a blocked search still
  // giving at least one point.
  EXPECT_TRUE(gw::NavGraphHolder::Active()->NearestNode(start).valid());
  EXPECT_FALSE(gw::NavGraphHolder::Active()->FindPath(CellPosition(1), start).points.back() == start)
      << "the graph is blocked around the standing vehicle again";
}

TEST_F(VehicleControllerTest, AWayThatClosesDuringTheDriveStopsTheVehicleShortWhereItCanBeSentAgain) {
  ParkingLotHydraulics* barrierLot = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    barrierLot = &MakeLot<ParkingLotHydraulics>(8, 8);
    barrierLot->obstacle = &MakeBlock("BarrierBlock", barrierLot->transform());
    barrierLot->LowerBarriers();  // held down by a button
    vehicle = &MakeVehicle(8, 0);
  });
  // Gives the barriers time to go down. With the block still standing, the request would be
  // refused as in the test above.
  RunSeconds(0.6f);
  ASSERT_TRUE(moves->TryToMove(*vehicle, *barrierLot));
  // Long enough to be past the move delay, short enough to be on the way: the route is four cells,
  // about 1 s at speed 4.
  RunSeconds(0.3f);
  ASSERT_EQ(vehicle->state, States::Moving);
  barrierLot->RaiseBarriers();  // the button is let go on the way
  DriveUntilStill(*vehicle);

  EXPECT_EQ(vehicle->state, States::Idle);
  EXPECT_FALSE(vehicle->isPlaced);
  EXPECT_EQ(play->vehicleCount, 0) << "no point for a lot it never reached";
  EXPECT_EQ(barrierLot->currentObject.get(), nullptr);
  EXPECT_GT(
      gw::Vector3::Distance(Flat(vehicle->transform().position()), Flat(barrierLot->transform().position())),
      0.4f);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No valid path");
  ASSERT_TRUE(vehicle->cellManager);
  EXPECT_EQ(vehicle->cellManager->currentObject.get(), &vehicle->gameObject())
      << "it holds the cell it stopped on";
  EXPECT_FALSE(moves->IsAnyVehicleMoving());

  // A fresh move to cell 0 shows that the interrupted one left nothing behind that holds the
  // vehicle back.
  ASSERT_TRUE(moves->TryToMove(*vehicle, CellAtIndex(0)));
  DriveUntilStill(*vehicle);
  EXPECT_EQ(CellAtIndex(0).currentObject.get(), &vehicle->gameObject());
}

TEST_F(VehicleControllerTest, AValidPathIsLoggedAndTheTargetIsTakenAMomentLater) {
  BuildYard();
  gw::LogCapture log;
  ASSERT_TRUE(moves->TryToMove(*vehicle, CellAtIndex(2)));
  EXPECT_TRUE(log.Contains("Has valid path", gw::LogType::Log));
  EXPECT_EQ(CellAtIndex(2).status, Status::Empty);
  EXPECT_EQ(vehicle->state, States::Idle);
  // Acceptance is immediate, but the cell is taken and the vehicle starts Moving after kMoveDelay;
  // the added 0.05 s steps just past it. Send would have driven on to the end and hidden both
  // moments.
  RunSeconds(Parking::VehicleManager::kMoveDelay + 0.05f);
  EXPECT_EQ(CellAtIndex(2).status, Status::Full);
  EXPECT_EQ(vehicle->state, States::Moving);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace ParkingTests
