/*
 * Drives one car along its lane's targets and checks how the movement controller, the path
 * follower and the car share the work. Each Move hands the follower the next target and raises
 * targetIndex; the follower's end-of-path report leads to the next Move or, on the last leg, to
 * the arrival, which scores once. Stop rewinds the index to 0, and a Move from there counts as a
 * fresh start with a speed ramp. BuildLane must run first, as it fills the pointers used by the
 * tests.
 */
#include "platform/log/Debug.h"
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

// Counts the follower's end-of-path reports; added after the car, so it hears each one after the car did.
class PathEndCounter : public gw::Behaviour, public gw::PathFollowerListener {
 public:
  void OnPathEndReached() override { ++ends; }
  int ends = 0;
};

class PathMovementTest : public TrafficFixture {
 protected:
  void BuildLane(const std::vector<gw::Vector3>& targetPositions, gw::Vector3 origin = gw::Vector3::zero()) {
    BuildLevel([&] {
      area = &MakeArea("Lane", origin, 0.f, targetPositions);
      car = &MakeCar(*area, gw::Vector3::zero());
      counter = &car->gameObject().AddComponent<PathEndCounter>();
    });
    movement = car->vehicleMovementController.get();
    follower = car->aiPath.get();
  }

  CarAreaController* area = nullptr;
  CarController* car = nullptr;
  PathEndCounter* counter = nullptr;
  VehicleMovementController* movement = nullptr;
  gw::PathFollower* follower = nullptr;
};

TEST_F(PathMovementTest, ACarWalksThreeTargetsAndArrivesOnce) {
  BuildLane({{0.f, 0.f, 3.f}, {3.f, 0.f, 3.f}, {3.f, 0.f, 6.f}});
  area->MoveTheConvoy();
  EXPECT_EQ(movement->targetIndex, 1);
  EXPECT_TRUE(follower->canMove);

  // (ends reported so far, target index right after that report)
  std::vector<std::pair<int, int>> legs;
  // Runs single frames, so the index is read in the same frame as the report; the 600 frames only
  // bound a car that never arrives.
  for (int frame = 0; frame < 10 * 60 && legs.size() < 3; ++frame) {
    const int before = counter->ends;
    Run(1);
    if (counter->ends != before) legs.emplace_back(counter->ends, movement->targetIndex);
    if (legs.size() < 3) {
      EXPECT_FALSE(car->isReached) << "arrived before the last leg, frame " << frame;
    }
  }
  // Start sets the index to 1. The first two reports each hand out another target, giving 2 and 3;
  // the third finds none left and leaves 3, and the car has arrived.
  EXPECT_EQ(legs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 3}}));
  EXPECT_TRUE(car->isReached);
  EXPECT_TRUE(car->isMoving) << "an arrived car keeps its moving flag";
  EXPECT_EQ(play->vehicleCount, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_LT(gw::Vector3::Distance(Flat(car->transform().position()), {3.f, 0.f, 6.f}), 0.25f);
  EXPECT_FALSE(car->GetComponent<gw::Collider>()->enabled()) << "an arrived car takes part in no detection";

  car->AStarDestinationReachScanning();
  RunSeconds(1.f);
  EXPECT_EQ(play->vehicleCount, 1) << "later end-of-path reports change nothing";
  EXPECT_EQ(counter->ends, 3);
}

// The arrival test on the last leg is a straight-line distance below 1 unit.
TEST_F(PathMovementTest, TheLastTargetCountsWithinOneUnit) {
  struct Case {
    float distance;
    bool arrives;
  };
  float x = 0.f;
  for (const Case& c : {Case{0.99f, true}, Case{1.0f, false}, Case{1.5f, false}}) {
    SCOPED_TRACE(c.distance);
    x += 4.f;  // lanes side by side, out of each other's way
    BuildLane({{x, 0.f, 5.f}, {x, 0.f, 10.f}}, {x, 0.f, 0.f});
    car->SetTargets(area->targets);
    // Both targets count as handed out, which puts the car on its last leg without driving the
    // first.
    movement->targetIndex = 2;
    // Distance 0.99 gives z = 9.01 and arrives; 1.0 gives z = 9 and does not, so the limit itself
    // is outside.
    car->transform().SetPosition({x, 0.f, 10.f - c.distance});
    // The score runs on over the three lanes of this loop, so only its change counts.
    const int scoreBefore = play->vehicleCount;
    car->AStarDestinationReachScanning();
    EXPECT_EQ(car->isReached, c.arrives);
    EXPECT_EQ(play->vehicleCount - scoreBefore, c.arrives ? 1 : 0);
  }
}

TEST_F(PathMovementTest, TheSpeedRampsUpAtEveryFreshStart) {
  BuildLane({{0.f, 0.f, 40.f}, {0.f, 0.f, 80.f}});
  // Read before the first Move, which sets the speed to 0.
  const float cruise = follower->speed;
  car->SetTargets(area->targets);
  movement->Move(car->targets);
  EXPECT_EQ(follower->speed, 0.f);
  RunSeconds(0.25f);
  EXPECT_NEAR(follower->speed, cruise * 0.5f, cruise * 0.08f) << "linear over 0.5 s";
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(follower->speed, cruise);

  // The car is already under way at index 1, so this is a continuation and not a fresh start.
  movement->Move(car->targets);
  EXPECT_EQ(movement->targetIndex, 2);
  EXPECT_TRUE(follower->canMove);
  EXPECT_FLOAT_EQ(follower->speed, cruise) << "handing out the next target leaves the speed alone";

  movement->Stop();
  EXPECT_EQ(movement->targetIndex, 0);
  EXPECT_FALSE(follower->canMove);
  EXPECT_FALSE(follower->enabled());
  EXPECT_TRUE(follower->destination() == gw::Vector3(0.f, 0.f, 40.f)) << "rewound to the first target";

  movement->Move(car->targets);
  EXPECT_EQ(movement->targetIndex, 1);
  Run(1);
  EXPECT_LT(follower->speed, cruise * 0.1f) << "a fresh start ramps from 0 again";
  // A stop in the middle of a ramp does not leave the partial speed behind as the cruising speed.
  RunSeconds(0.1f);
  movement->Stop();
  movement->Move(car->targets);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(follower->speed, cruise);
}

// With nothing to hand out the index stays at 0, so Stop meets a car that never started and must
// not reach for a first target.
TEST_F(PathMovementTest, AnEmptyTargetListWarnsAndDoesNotStart) {
  BuildLane({});
  gw::LogCapture log;
  area->MoveTheConvoy();
  EXPECT_TRUE(log.Contains("There is no target point for area => Lane", gw::LogType::Warning));
  EXPECT_EQ(movement->targetIndex, 0);
  const gw::Vector3 start = car->transform().position();
  RunSeconds(0.5f);
  EXPECT_TRUE(car->transform().position() == start);
  movement->Stop();
  EXPECT_EQ(movement->targetIndex, 0) << "stopping a car without targets only rewinds it";
}

}  // namespace
}  // namespace TrafficTests
