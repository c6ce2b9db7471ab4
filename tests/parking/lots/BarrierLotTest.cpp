/*
 * Plays lots whose barriers block the way and the button lots that lower them, first with separate
 * barrier and button types, then with one lot type in both roles and with a hydraulic platform.
 * Taking a button lot asks its target to lower the barriers, and leaving it asks for them to rise.
 * The isLowered flag follows such requests, while the barriers themselves may lag behind: they
 * take Barriers::kDuration to move and do not rise while the lot is taken. The tests therefore
 * check the flag and the barrier positions separately and let the duration pass before they look
 * at positions or paths.
 */
#include <gmock/gmock.h>

#include "parking/lots/Barriers.h"
#include "parking/lots/HydraulicController.h"
#include "parking/lots/ParkingLotButton.h"
#include "parking/lots/ParkingLotController.h"
#include "parking/lots/ParkingLotHydraulics.h"
#include "parking/support/ParkingFixture.h"

namespace ParkingTests {
namespace {

// A barrier lot bearing 8 on the back corner of a 3 x 3 grid, its barriers up, and a button lot on cell 2
// that lowers them while something stands on it.
class BarrierLotTest : public ParkingFixture {
 protected:
  // The barriers and the block are children of the lot, so the positions the checks below compare
  // are local to it.
  void BuildYard() {
    BuildLevel([&] {
      MakeGrid(3, 3);
      barrierLot = &MakeLot<ParkingLotHydraulics>(8, 8);
      gw::Transform& lotTransform = barrierLot->transform();
      barrierLot->barrier1 = &Make("Barrier1", {-0.3f, 0.3f, 0.f}, &lotTransform).transform();
      barrierLot->barrier2 = &Make("Barrier2", {0.3f, 0.3f, 0.f}, &lotTransform).transform();
      barrierLot->obstacle = &MakeBlock("BarrierBlock", lotTransform);
      // A lot with raised barriers counts as Full though nothing stands on it. Lowering turns it
      // Empty, and raising turns it Full again.
      barrierLot->status = Status::Full;
      button = &MakeLot<ParkingLotButton>(2, 2);
      button->targetParkingLotController = barrierLot;
      button->buttonParent = &Make("ButtonParent", gw::Vector3::zero(), &button->transform());
      button->button = &Make("Button", {0.f, 0.1f, 0.f}, &button->buttonParent->transform()).transform();
    });
  }
  // True only in the fully raised state, with the block active and both barriers at their starting
  // places. Halfway through a move both this and BarriersDown are false.
  bool BarriersUp() const {
    return barrierLot->obstacle->activeSelf() &&
           barrierLot->barrier1->localPosition() == gw::Vector3(-0.3f, 0.3f, 0.f) &&
           barrierLot->barrier2->localPosition() == gw::Vector3(0.3f, 0.3f, 0.f);
  }
  bool BarriersDown() const {
    return !barrierLot->obstacle->activeSelf() &&
           barrierLot->barrier1->localPosition() == gw::Vector3(-0.3f, 0.3f, 0.f) + Barriers::kLowered1 &&
           barrierLot->barrier2->localPosition() == gw::Vector3(0.3f, 0.3f, 0.f) + Barriers::kLowered2;
  }
  // Searches from the opposite corner of the grid. The last point has to be the lot itself, so a
  // path that stops short of it counts as closed.
  bool PathToLotIsOpen() const {
    const gw::Vector3 lot = barrierLot->transform().position();
    const gw::NavPath path = graphs->FindPath(CellPosition(0), lot);
    return path.found && path.points.back() == lot;
  }

  ParkingLotHydraulics* barrierLot = nullptr;
  ParkingLotButton* button = nullptr;
};

TEST_F(BarrierLotTest, LoweredBarriersOpenThePathAndRaisedOnesCloseIt) {
  BuildYard();
  EXPECT_FALSE(PathToLotIsOpen());
  barrierLot->LowerBarriers();
  EXPECT_TRUE(barrierLot->isLowered);
  EXPECT_EQ(barrierLot->status, Status::Empty);
  // The flag and the status change at once, but the barriers and the path need the whole move. The
  // extra 0.05 seconds carry the test past its last frame.
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_TRUE(BarriersDown());
  EXPECT_TRUE(PathToLotIsOpen()) << "the graph is rescanned once they are down";

  barrierLot->RaiseBarriers();
  EXPECT_FALSE(barrierLot->isLowered);
  EXPECT_EQ(barrierLot->status, Status::Full);
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_TRUE(BarriersUp());
  EXPECT_FALSE(PathToLotIsOpen());
}

TEST_F(BarrierLotTest, BarriersNeverGoDownUnderAVehicleAndRiseWhenTheLotIsEmptied) {
  BuildYard();
  barrierLot->LowerBarriers();
  RunSeconds(Barriers::kDuration + 0.05f);
  gw::GameObject& vehicle = Make("Parked", barrierLot->transform().position());
  barrierLot->SetItem(&vehicle);

  // The request is remembered although the barriers stay down: isLowered turns false here, and
  // that is what makes them rise once the lot is emptied below.
  barrierLot->RaiseBarriers();  // a button let go while the lot is taken
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_FALSE(barrierLot->isLowered);
  EXPECT_TRUE(BarriersDown()) << "they cannot rise through the vehicle";
  // If this set isLowered again, the lot would stay open when the vehicle leaves, as in the next
  // test.
  barrierLot->LowerBarriers();
  EXPECT_FALSE(barrierLot->isLowered) << "nor be lowered while it stands there";

  barrierLot->SetItem(nullptr);
  EXPECT_EQ(barrierLot->status, Status::Full);
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_TRUE(BarriersUp()) << "left empty, the lot raises them";
}

// Counterpart of the test above: with no request to raise them in between, isLowered is still true
// when the lot empties, so the barriers stay down.
TEST_F(BarrierLotTest, ABarrierLotKeptLoweredStaysDownWhenLeft) {
  BuildYard();
  barrierLot->LowerBarriers();
  // No time runs between these calls, so the vehicle comes and goes while the barriers are still
  // on their way down.
  gw::GameObject& vehicle = Make("Parked", barrierLot->transform().position());
  barrierLot->SetItem(&vehicle);
  barrierLot->SetItem(nullptr);
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_TRUE(barrierLot->isLowered);
  EXPECT_TRUE(BarriersDown());
}

TEST_F(BarrierLotTest, AVehicleOnTheButtonHoldsTheBarriersDownUntilItLeaves) {
  VehicleController* vehicle = nullptr;
  BuildYard();
  // A second BuildLevel call adds vehicle 5 on cell 1, beside the button lot on cell 2, to the
  // yard that already stands.
  BuildLevel([&] { vehicle = &MakeVehicle(5, 1); });
  ASSERT_TRUE(moves->TryToMove(*vehicle, *button));
  DriveUntilStill(*vehicle);
  // The barriers start when the vehicle arrives, so their full duration has to be waited out after
  // the drive.
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_EQ(button->currentObject.get(), &vehicle->gameObject());
  EXPECT_NEAR(button->button->localPosition().y, 0.1f - Barriers::kButtonTravel, 1e-4f);
  EXPECT_FALSE(button->buttonParent->activeSelf()) << "hidden once pressed";
  EXPECT_TRUE(barrierLot->isLowered);
  EXPECT_TRUE(BarriersDown());

  // Driving off to a plain cell empties the button lot, which brings the button back up and asks
  // for the barriers to rise.
  ASSERT_TRUE(moves->TryToMove(*vehicle, CellAtIndex(0)));
  DriveUntilStill(*vehicle);
  RunSeconds(Barriers::kDuration + 0.05f);
  EXPECT_TRUE(button->buttonParent->activeSelf());
  EXPECT_NEAR(button->button->localPosition().y, 0.1f, 1e-4f);
  EXPECT_FALSE(barrierLot->isLowered);
  EXPECT_TRUE(BarriersUp());
}

// The all-in-one lot as a barrier lot on cell 8 and as its button on cell 2, and a hydraulic platform on
// cell 6 pressed down by a button lot on cell 0.
class LotControllerTest : public ParkingFixture {
 protected:
  // A template so that it serves both ParkingLotController and HydraulicController, which have the
  // same three fields. It returns the lot it was given, so that making and fitting it out take one
  // expression.
  template <typename Lot>
  Lot& WithBarriers(Lot& lot) {
    lot.barrier1 = &Make("Barrier1", {-0.3f, 0.3f, 0.f}, &lot.transform()).transform();
    lot.barrier2 = &Make("Barrier2", {0.3f, 0.3f, 0.f}, &lot.transform()).transform();
    lot.obstacle = &MakeBlock("BarrierBlock", lot.transform());
    return lot;
  }
  void BuildYard() {
    BuildLevel([&] {
      MakeGrid(3, 3);
      barrierLot = &WithBarriers(MakeLot<ParkingLotController>(8, 8));
      barrierLot->isBarrier = true;
      // The same type as the barrier lot: the isButton and isBarrier flags decide which part each
      // one plays.
      buttonLot = &MakeLot<ParkingLotController>(2, 2);
      buttonLot->isButton = true;
      buttonLot->targetParkingLotController = barrierLot;
      buttonLot->button = &Make("Button", {0.f, 0.1f, 0.f}, &buttonLot->transform()).transform();
      platform = &WithBarriers(MakeLot<HydraulicController>(6, 6));
      platformButton = &MakeLot<ParkingLotButton>(0, 0);
      // Only the platform is set, no target lot, so a press has to go to the platform.
      platformButton->hydraulicController = platform;
    });
  }
  // Lets a barrier move that has just begun run to its end.
  void Settle() { RunSeconds(Barriers::kDuration + 0.05f); }

  ParkingLotController* barrierLot = nullptr;
  ParkingLotController* buttonLot = nullptr;
  HydraulicController* platform = nullptr;
  ParkingLotButton* platformButton = nullptr;
};

TEST_F(LotControllerTest, AButtonLotLowersItsBarrierLotWhileTakenAndTheBarrierLotRisesWhenLeft) {
  BuildYard();
  gw::GameObject& pressing = Make("Pressing", buttonLot->transform().position());
  buttonLot->SetItem(&pressing);
  Settle();
  EXPECT_EQ(buttonLot->status, Status::Full);
  EXPECT_TRUE(barrierLot->isLowered);
  EXPECT_FALSE(barrierLot->obstacle->activeSelf());
  EXPECT_EQ(barrierLot->status, Status::Empty);

  gw::GameObject& parked = Make("Parked", barrierLot->transform().position());
  barrierLot->SetItem(&parked);
  // Releasing the button while the barrier lot is taken changes isLowered but leaves the block
  // switched off.
  buttonLot->SetItem(nullptr);
  Settle();
  EXPECT_FALSE(barrierLot->isLowered);
  EXPECT_FALSE(barrierLot->obstacle->activeSelf()) << "not through the parked vehicle";

  // Started only now, so the message must come from the rise that follows the vehicle's leaving
  // and not from the button's earlier release.
  gw::LogCapture log;
  barrierLot->SetItem(nullptr);
  Settle();
  EXPECT_TRUE(log.Contains("Raise Barrier", gw::LogType::Log));
  EXPECT_EQ(barrierLot->status, Status::Full);
  EXPECT_TRUE(barrierLot->obstacle->activeSelf());
  EXPECT_EQ(barrierLot->barrier1->localPosition(), gw::Vector3(-0.3f, 0.3f, 0.f));
}

TEST_F(LotControllerTest, AButtonWithoutATargetLotPressesItsHydraulicPlatform) {
  BuildYard();
  gw::GameObject& pressing = Make("Pressing", platformButton->transform().position());
  platformButton->SetItem(&pressing);
  Settle();
  EXPECT_TRUE(platform->isLowered);
  EXPECT_FALSE(platform->obstacle->activeSelf());
  EXPECT_EQ(platform->barrier2->localPosition(), gw::Vector3(0.3f, 0.3f, 0.f) + Barriers::kLowered2);

  gw::GameObject& parked = Make("Parked", platform->transform().position());
  platform->SetItem(&parked);
  EXPECT_FALSE(platform->collider->enabled()) << "a taken platform takes no taps";
  platformButton->SetItem(nullptr);
  // Asked for while the platform is taken, this has no lasting effect. Had it counted, the
  // platform would stay down when it is emptied below.
  platform->LowerBarriers();
  Settle();
  EXPECT_FALSE(platform->obstacle->activeSelf());
  platform->SetItem(nullptr);
  Settle();
  EXPECT_TRUE(platform->obstacle->activeSelf()) << "left empty and no longer held down, it rises";
}

}  // namespace
}  // namespace ParkingTests
