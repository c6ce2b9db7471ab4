// What each level teaches happens as the level is played: the convoy waits at the second light, one tap
// sends two lanes, a convoy joins another of its colour, a crash sends the convoy back to its places,
// the key opens the padlock, grandma walks off the crossing when the sensor is driven over (and a convoy
// that reaches her loses the level), and a budget of moves allows that many releases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/play/PlayManager.h"
#include "levelcheck/LevelSession.h"
#include "platform/scene/World.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/obstacles/OldPersonObstacle.h"

namespace LevelTests {
namespace {

using levelcheck::LevelSession;

class LevelMechanicsTest : public ::testing::Test {
 protected:
  static std::vector<CarController*> Cars(const CarAreaController& area) {
    std::vector<CarController*> cars;
    for (const auto& car : area.carControllers) cars.push_back(car.get());
    return cars;
  }
  static bool AnyMoving(const CarAreaController& area) {
    const auto cars = Cars(area);
    return std::any_of(cars.begin(), cars.end(),
                       [](const CarController* car) { return car && car->isMoving; });
  }
  static bool AllMoving(const CarAreaController& area) {
    const auto cars = Cars(area);
    return std::all_of(cars.begin(), cars.end(),
                       [](const CarController* car) { return car && car->isMoving; });
  }
  static std::vector<gw::Vector3> Positions(const CarAreaController& area) {
    std::vector<gw::Vector3> positions;
    for (const CarController* car : Cars(area)) positions.push_back(car->transform().position());
    return positions;
  }
  // The arrow object the convoy's head shows, or null.
  static const gw::GameObject* ShownArrow(const CarAreaController& area) {
    const CarController* head = area.GetHeadOfConvoy();
    if (!head) return nullptr;
    for (const auto& arrow : head->initPathDirIndicators) {
      if (arrow && arrow->activeSelf()) return arrow.get();
    }
    return nullptr;
  }
};

TEST_F(LevelMechanicsTest, TheConvoyWaitsAtTheSecondRedLightAndShowsItsTurn) {
  LevelSession session(GW_ASSETS_DIR, 2);
  CarAreaController& greens = session.Area("Greens");
  auto& second = session.Get<TrafficLightController>("Lights/SecondLight");
  session.RunSeconds(2.f);
  session.Tap("Lights/SecondLight");
  session.RunSeconds(1.f);
  EXPECT_FALSE(AnyMoving(greens)) << "the second light holds no convoy yet, so its tap does nothing";

  session.Tap("Lights/FirstLight");
  session.RunSeconds(0.5f);
  EXPECT_TRUE(AllMoving(greens));
  session.RunSeconds(2.f);
  EXPECT_FALSE(AnyMoving(greens)) << "stopped at the second light's barrier";
  EXPECT_EQ(greens.trafficLightController.get(), &second);
  EXPECT_EQ(second.targetCarAreaController.get(), &greens);
  ASSERT_TRUE(ShownArrow(greens));
  EXPECT_EQ(ShownArrow(greens)->name(), "Arrow_ToRight");
  EXPECT_LT(greens.GetHeadOfConvoy()->transform().position().z, second.transform().position().z);

  session.Tap("Lights/SecondLight");
  session.RunUntilOutcome(10.f);
  EXPECT_TRUE(session.Won()) << session.Report();
}

TEST_F(LevelMechanicsTest, OneTapOnTheWideLightSendsBothLanes) {
  LevelSession session(GW_ASSETS_DIR, 3);
  session.RunSeconds(2.f);
  session.Tap("Lights/Light");
  session.RunSeconds(0.3f);
  EXPECT_TRUE(AllMoving(session.Area("Oranges")));
  EXPECT_TRUE(AllMoving(session.Area("PinkBuses")));
}

TEST_F(LevelMechanicsTest, AConvoyRunningIntoItsColourJoinsTheStandingConvoy) {
  LevelSession session(GW_ASSETS_DIR, 4);
  CarAreaController& front = session.Area("FrontGreens");
  session.RunSeconds(2.f);
  session.Tap("CarAreas/BackGreens/Car_Green_1");
  session.RunSeconds(2.f);
  EXPECT_EQ(front.carControllers.size(), 5u);
  EXPECT_EQ(front.transform().childCount(), 5);
  EXPECT_EQ(session.level().transform().Find("CarAreas/BackGreens"), nullptr) << "the emptied area is gone";
  EXPECT_FALSE(AnyMoving(front)) << "the joined convoy waits with the one it joined";
  EXPECT_FALSE(session.Lost());

  session.Tap("Lights/Light");
  session.RunUntilOutcome(10.f);
  EXPECT_TRUE(session.Won()) << session.Report();
}

TEST_F(LevelMechanicsTest, ACrashSendsTheMovingConvoyBackToItsPlaces) {
  LevelSession session(GW_ASSETS_DIR, 5);
  CarAreaController& blues = session.Area("Blues");
  CarAreaController& yellows = session.Area("Yellows");
  const std::vector<gw::Vector3> start = Positions(blues);
  const gw::Vector3 standing = yellows.GetHeadOfConvoy()->transform().position();
  session.RunSeconds(2.f);
  session.Tap("CarAreas/Blues/Car_Blue_1");
  bool returned = false;
  for (int frame = 0; frame < 120 && !returned; ++frame) {
    session.RunFrames(1);
    returned = blues.carControllers.front()->isReturningToOrigin;
  }
  ASSERT_TRUE(returned) << "the blue convoy never crashed";
  session.RunSeconds(1.5f);
  const std::vector<gw::Vector3> back = Positions(blues);
  ASSERT_EQ(back.size(), start.size());
  for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(back[i] == start[i]) << i << ": " << back[i];
  EXPECT_FALSE(AnyMoving(blues));
  EXPECT_TRUE(yellows.GetHeadOfConvoy()->transform().position() == standing)
      << "the hit car shook and stayed";
  EXPECT_FALSE(session.Lost()) << "a soft accident does not lose the level";
}

TEST_F(LevelMechanicsTest, TheKeyOnTheRoadUnlocksThePadlockedLight) {
  LevelSession session(GW_ASSETS_DIR, 6);
  auto& locked = session.Get<TrafficLightController>("Lights/LockedLight");
  CarAreaController& whites = session.Area("Whites");
  session.RunSeconds(2.f);
  session.Tap("Lights/LockedLight");
  session.RunSeconds(0.5f);
  EXPECT_TRUE(locked.isLocked);
  EXPECT_FALSE(AnyMoving(whites)) << "a padlocked light refuses the tap";

  session.Tap("CarAreas/Oranges/Car_Orange_1");
  session.RunSeconds(1.5f);
  EXPECT_FALSE(locked.isLocked) << "the orange convoy drove over the key";
  session.Tap("Lights/LockedLight");
  session.RunSeconds(0.3f);
  EXPECT_TRUE(AllMoving(whites));
  session.RunUntilOutcome(10.f);
  EXPECT_TRUE(session.Won()) << session.Report();
}

TEST_F(LevelMechanicsTest, GrandmaLeavesTheCrossingWhenACarDrivesOverTheSensor) {
  LevelSession session(GW_ASSETS_DIR, 7);
  const gw::Transform& walker = session.Object("Obstacles/Grandma/Walker").transform();
  const gw::Vector3 before = walker.position();
  session.RunSeconds(2.f);
  EXPECT_TRUE(walker.position() == before) << "she waits on the crossing";
  session.Tap("CarAreas/Pinks/Car_Pink_1");
  session.RunSeconds(3.f);
  EXPECT_GT(walker.position().x, 2.f) << "she has crossed to the far pavement";
}

TEST_F(LevelMechanicsTest, SendingTheConvoyIntoGrandmaLosesTheLevel) {
  LevelSession session(GW_ASSETS_DIR, 7);
  session.RunSeconds(2.f);
  session.Tap("Lights/Light");
  session.RunUntilOutcome(6.f);
  EXPECT_TRUE(session.Lost()) << session.Report();
  EXPECT_FALSE(session.Won());
  EXPECT_TRUE(session.Get<OldPersonObstacle>("Obstacles/Grandma").isRagDolledEnabled);
}

// Tapping the pink car soon after the light sets grandma walking off the crossing while the navy convoy
// drives up to her: the head car's centre ray clears her before its body does, and the body touch loses
// (it once let the convoy drive through her and win). Sent first, the pink convoy gets her off the
// crossing before the light is opened: no touch, the level is won.
TEST_F(LevelMechanicsTest, TheConvoyLosesWhenItsBodyBrushesGrandmaAsSheStepsOffTheCrossing) {
  for (const int framesAfterTheLight : {0, 10, 16}) {
    SCOPED_TRACE(framesAfterTheLight);
    LevelSession session(GW_ASSETS_DIR, 7);
    session.RunSeconds(2.f);
    session.Tap("Lights/Light");
    session.RunFrames(framesAfterTheLight);
    session.Tap("CarAreas/Pinks/Car_Pink_1");
    session.RunUntilOutcome(10.f);
    EXPECT_TRUE(session.Lost()) << session.Report();
    EXPECT_TRUE(session.Get<OldPersonObstacle>("Obstacles/Grandma").isRagDolledEnabled);
  }
  LevelSession session(GW_ASSETS_DIR, 7);
  session.RunSeconds(1.f);
  session.Tap("CarAreas/Pinks/Car_Pink_1");
  session.RunSeconds(3.6f);
  session.Tap("Lights/Light");
  session.RunUntilOutcome(10.f);
  EXPECT_TRUE(session.Won()) << session.Report();
  EXPECT_FALSE(session.Get<OldPersonObstacle>("Obstacles/Grandma").isRagDolledEnabled);
}

// "Moves: 3" allows three releases, and the last one that clears the level wins.
TEST_F(LevelMechanicsTest, TheLastMoveOfTheBudgetCanStillClearTheLevel) {
  LevelSession session(GW_ASSETS_DIR, 8);
  const PlayManager& play = *gw::FindObjectOfType<PlayManager>();
  EXPECT_EQ(play.moveCount, 3);
  session.RunSeconds(2.f);
  session.Tap("CarAreas/RedTrucks/Truck_Red_1");
  session.RunSeconds(2.5f);
  session.Tap("CarAreas/Purples/Car_Purple_1");
  session.RunSeconds(2.f);
  EXPECT_EQ(play.moveCount, 1);
  session.Tap("CarAreas/YellowBuses/Bus_Yellow_1");
  EXPECT_EQ(play.moveCount, 0);
  EXPECT_FALSE(session.Lost()) << "spending the last move loses nothing by itself";
  session.RunUntilOutcome(10.f);
  EXPECT_TRUE(session.Won()) << session.Report();
  EXPECT_FALSE(session.Lost());
}

// A crash wastes a move and leaves the buses standing when the third is spent: the third release still
// drives, a further tap releases nothing, and the level is lost once the traffic has settled.
TEST_F(LevelMechanicsTest, ABudgetSpentWithCarsLeftLosesOnceTheTrafficSettles) {
  LevelSession session(GW_ASSETS_DIR, 8);
  const PlayManager& play = *gw::FindObjectOfType<PlayManager>();
  const auto& buses = session.Get<CarAreaController>("CarAreas/YellowBuses");
  session.RunSeconds(2.f);
  session.Tap("CarAreas/Purples/Car_Purple_1");  // into the trucks standing on the crossing
  session.RunSeconds(2.5f);
  session.Tap("CarAreas/RedTrucks/Truck_Red_1");
  session.RunSeconds(2.5f);
  EXPECT_EQ(play.moveCount, 1);
  EXPECT_FALSE(session.Lost()) << "one move is left and can be played";
  session.Tap("CarAreas/Purples/Car_Purple_1");
  session.RunSeconds(0.2f);
  EXPECT_EQ(play.moveCount, 0);
  EXPECT_TRUE(AnyMoving(session.Get<CarAreaController>("CarAreas/Purples"))) << "the last release drives";
  session.Tap("CarAreas/YellowBuses/Bus_Yellow_1");
  session.RunSeconds(0.2f);
  EXPECT_FALSE(AnyMoving(buses)) << "with no move left a tap releases nothing";
  EXPECT_FALSE(session.Lost()) << "the purple convoy is still on its way";
  session.RunUntilOutcome(10.f);
  EXPECT_TRUE(session.Lost()) << session.Report();
  EXPECT_FALSE(session.Won());
}

}  // namespace
}  // namespace LevelTests
