/*
 * Plays the yard through taps, from choosing a vehicle to winning. A tap on a vehicle selects it
 * and marks its lot, and a tap on a cell or lot turns the selection into a move request and clears
 * it, whether or not the move is possible. While a vehicle drives, taps select nothing. The
 * selection shows in two places that must agree, the vehicle's state and the tap manager's
 * selectedVehicle, so the tests check both.
 */
#include <gmock/gmock.h>

#include "parking/lots/ParkingLotHydraulics.h"
#include "parking/support/ParkingFixture.h"

namespace ParkingTests {
namespace {

// A small yard played through the screen: vehicle 8 on cell 0 with its lot on cell 8, and vehicle 2 in the
// middle of the 3 x 3 grid, in vehicle 8's straight way, with its lot on cell 2.
class TapWiringTest : public ParkingFixture {
 protected:
  void BuildYard() {
    BuildLevel([&] {
      MakeGrid(3, 3);
      lot8 = &MakeLot(8, 8);
      lot2 = &MakeLot(2, 2);
      vehicle8 = &MakeVehicle(8, 0);
      vehicle2 = &MakeVehicle(2, 4);
      taps = &MakeTapWiring();
    });
  }
  // Aims half a unit above the vehicle's origin, so that the tap meets its body and not the
  // ground.
  void TapVehicle(const VehicleController& vehicle) {
    TapAt(vehicle.transform().position() + gw::Vector3(0.f, 0.5f, 0.f));
  }
  void TapItem(const ItemBase& item) { TapAt(item.transform().position() + gw::Vector3(0.f, 0.2f, 0.f)); }

  EmptyParkingLot* lot8 = nullptr;
  EmptyParkingLot* lot2 = nullptr;
  VehicleController* vehicle8 = nullptr;
  VehicleController* vehicle2 = nullptr;
  Parking::PlayerInteractionManager* taps = nullptr;
};

TEST_F(TapWiringTest, SelectTargetDriveArriveAndWinThroughTaps) {
  BuildYard();
  // Stops here if the services are missing, since the taps below depend on them.
  ASSERT_TRUE(taps->vehicleManager && taps->vfxManager && taps->hapticManager) << "injected";
  // Two lots bearing a vehicle's number make two vehicles to place, so the level is won at the
  // second.
  ASSERT_EQ(play->targetVehicleCount, 2);

  TapVehicle(*vehicle8);
  ASSERT_TRUE(taps->mouseTarget);
  // The tap may hit a child of the vehicle, so the vehicle is looked up through the parents.
  EXPECT_EQ(taps->mouseTarget->GetComponentInParent<VehicleController>(), vehicle8)
      << "its body or its block";
  EXPECT_EQ(vehicle8->state, States::Selected);
  EXPECT_EQ(taps->selectedVehicle.get(), vehicle8);
  ASSERT_TRUE(vfx->targetVfxGO);
  EXPECT_EQ(vfx->targetVfxGO->transform().position(),
            lot8->transform().position() + gw::Vector3(0.f, 0.01f, 0.f))
      << "the marker stands on the lot bearing its number";
  EXPECT_THAT(gw::Haptics::Recorded(), testing::Contains(gw::HapticKind::LightImpact));

  TapItem(*lot8);
  EXPECT_FALSE(taps->selectedVehicle) << "the request is made and the selection spent";
  float closestToVehicle2 = 10.f;
  // The vehicle need not be Moving in the first frames after the tap, so twelve frames run
  // regardless. The limit of 600 ends the loop if it never stops.
  for (int frame = 0; frame < 600 && (vehicle8->state == States::Moving || frame < 12); ++frame) {
    Run(1);
    closestToVehicle2 =
        std::min(closestToVehicle2, gw::Vector3::Distance(Flat(vehicle8->transform().position()),
                                                          Flat(vehicle2->transform().position())));
  }
  EXPECT_FALSE(vfx->targetVfxGO->activeSelf()) << "the marker goes when the vehicle sets off";
  // The straight line from cell 0 to cell 8 runs through cell 4, where vehicle 2 stands, and would
  // bring the distance down to about zero.
  EXPECT_GT(closestToVehicle2, 0.5f) << "it drove along the graph, round the other vehicle";
  EXPECT_EQ(vehicle8->state, States::Placed);
  EXPECT_EQ(Flat(vehicle8->transform().position()), Flat(lot8->transform().position()));
  EXPECT_EQ(play->vehicleCount, 1);
  // One of two vehicles is placed, so there is no win yet; the second brings the count to 2 and
  // one win.
  EXPECT_EQ(wins, 0);

  TapVehicle(*vehicle2);
  TapItem(*lot2);
  DriveUntilStill(*vehicle2);
  EXPECT_EQ(vehicle2->state, States::Placed);
  EXPECT_EQ(play->vehicleCount, 2);
  EXPECT_EQ(wins, 1);
}

TEST_F(TapWiringTest, ATapOnAnotherVehicleMovesTheSelectionAndTakenTargetsAreIgnored) {
  BuildYard();
  TapVehicle(*vehicle8);
  TapVehicle(*vehicle2);
  EXPECT_EQ(vehicle8->state, States::Idle) << "the first one is unselected";
  EXPECT_EQ(vehicle2->state, States::Selected);
  EXPECT_EQ(taps->selectedVehicle.get(), vehicle2);

  // Sets the hit object by hand and runs only the detection step, so its result can be read before
  // a move request uses it up.
  taps->mouseTarget = &CellAtIndex(0).transform();  // vehicle 8's cell, taken
  taps->DetectItemBase();
  EXPECT_FALSE(taps->targetItemBase);
  taps->mouseTarget = &CellAtIndex(2).transform();  // the bare cell under lot 2
  taps->DetectItemBase();
  EXPECT_EQ(taps->targetItemBase.get(), lot2) << "a cell's lot is the target, not the cell under it";
}

TEST_F(TapWiringTest, ARefusedMoveLeavesNothingSelectedAndNothingMarked) {
  ParkingLotHydraulics* closed = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    closed = &MakeLot<ParkingLotHydraulics>(8, 8);
    // The block shuts the way to the lot. The message checked below shows that the move fails for
    // want of a path.
    closed->obstacle = &MakeBlock("BarrierBlock", closed->transform());
    vehicle8 = &MakeVehicle(8, 0);
    taps = &MakeTapWiring();
  });
  // Kept to show that a refused move does not shift the vehicle at all.
  const gw::Vector3 start = vehicle8->transform().position();
  TapVehicle(*vehicle8);
  TapItem(*closed);
  RunSeconds(1.f);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No valid path");
  EXPECT_EQ(vehicle8->state, States::Idle);
  EXPECT_EQ(vehicle8->transform().position(), start);
  EXPECT_FALSE(taps->selectedVehicle);
  EXPECT_FALSE(vfx->targetVfxGO->activeSelf());
}

TEST_F(TapWiringTest, TapsWaitWhileAVehicleDrives) {
  BuildYard();
  TapVehicle(*vehicle2);
  // Cell 5 is right beside vehicle 2's cell 4, so the drive is short and the next taps must come
  // soon, after 0.2 seconds.
  TapItem(CellAtIndex(5));
  RunSeconds(0.2f);
  ASSERT_EQ(vehicle2->state, States::Moving);
  TapVehicle(*vehicle2);
  EXPECT_FALSE(taps->selectedVehicle);
  EXPECT_EQ(vehicle2->state, States::Moving);
  TapVehicle(*vehicle8);
  EXPECT_FALSE(taps->selectedVehicle) << "no other vehicle sets off across its way";
  EXPECT_EQ(vehicle8->state, States::Idle);

  // The same tap that was ignored during the drive selects vehicle 8 once vehicle 2 stands still,
  // so the wait ends by itself.
  DriveUntilStill(*vehicle2);
  TapVehicle(*vehicle8);
  EXPECT_EQ(vehicle8->state, States::Selected);
}

}  // namespace
}  // namespace ParkingTests
