/*
 * Tests what stands in a car's way or beside it: pedestrians, their patrol walk and the park's
 * entrance wall. A car that touches a pedestrian loses the game, stops its convoy and releases her
 * rag doll, pushed along the car's heading; a car that halts short of her does none of this. The
 * patrol tests follow the walker through her legs and count the events she fires. Pedestrians are
 * made inside BuildLevel, together with listeners and settings that must be in place before the
 * level starts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "traffic/obstacles/FrontWallController.h"
#include "traffic/support/LaneFixture.h"

namespace TrafficTests {
namespace {

using Vellmark::LevelBuilder::ParkEntranceMode;

class ObstacleTest : public LaneFixture {
 protected:
  // Counts how often each patrol event fired, through listeners as a level author's calls would.
  struct PatrolLog {
    int started = 0;
    int steps = 0;
    int stopped = 0;
  };
  // Has to be called inside BuildLevel: an endless patrol starts by itself, and its first leg ends
  // within 0.05 s, before a later listener could hear it.
  void Listen(PatrolObject& patrol) {
    patrol.onMoveStarted.AddListener([this] { ++events.started; });
    patrol.onMoveLoopStepCompleted.AddListener([this] { ++events.steps; });
    patrol.onMoveStopped.AddListener([this] { ++events.stopped; });
  }
  gw::Vector3 WalkerAt() const { return pedestrian->person.walkingPersonContainer->localPosition(); }
  // Inside BuildLevel: the floor and a lane driving up +z from the origin with one car, which it returns.
  CarController& MakeFloorAndLane(int cars = 1) {
    MakeFloor();
    CarAreaController& lane = MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 20.f}});
    CarController& head = MakeCar(lane, gw::Vector3::zero());
    for (int i = 1; i < cars; ++i) MakeCar(lane, {0.f, 0.f, -1.25f * static_cast<float>(i)});
    return head;
  }

  // Empty until a test emplaces it inside BuildLevel; WalkerAt needs it filled.
  std::optional<Pedestrian> pedestrian;
  PatrolLog events;
};

TEST_F(ObstacleTest, ACarHittingAPedestrianLosesOnceAndFlingsItsLimbs) {
  CarController* car = nullptr;
  BuildLevel([&] {
    // Two cars and several limbs give more than one chance of a contact, yet the loss may be
    // counted once only.
    car = &MakeFloorAndLane(2);
    pedestrian.emplace(MakePedestrian({0.f, 0.f, 4.f}, {0.f, 0.f, 4.f}, false));
  });
  gw::LogCapture log;
  car->carAreaController->MoveTheConvoy();
  RunSeconds(2.f);
  EXPECT_EQ(loses, 1);
  EXPECT_TRUE(log.Contains("CrashedToHit: Character", gw::LogType::Warning));
  EXPECT_TRUE(pedestrian->person.isRagDolledEnabled);
  EXPECT_FALSE(car->isMoving) << "the leading car stopped its convoy";
  EXPECT_FALSE(pedestrian->person.characterAnimator->enabled());
  const gw::Vector3 torso = pedestrian->limbs[0]->transform().position();
  EXPECT_GT(torso.z, 4.05f) << "flung along the car's heading";
  EXPECT_GT(torso.y, -0.2f) << "and landed on the floor: " << torso;
}

// She stands where the car's side passes: neither the front detector's volume nor its ray meets her,
// the body does.
TEST_F(ObstacleTest, ACarWhoseSideBrushesAPedestrianLoses) {
  CarController* car = nullptr;
  BuildLevel([&] {
    car = &MakeFloorAndLane();
    pedestrian.emplace(MakePedestrian({0.6f, 0.f, 4.f}, {0.6f, 0.f, 4.f}, false));
  });
  car->carAreaController->MoveTheConvoy();
  RunSeconds(2.f);
  EXPECT_EQ(loses, 1);
  EXPECT_TRUE(pedestrian->person.isRagDolledEnabled);
  EXPECT_FALSE(car->isMoving);
}

TEST_F(ObstacleTest, ACarStoppingAtARedLightJustShortOfAPedestrianDoesNotLose) {
  CarController* car = nullptr;
  BuildLevel([&] {
    car = &MakeFloorAndLane();
    MakeLight("Light", {0.f, 0.f, 3.f}, 0.f, {0.f, 0.f, 2.4f});
    // She walks back and forth across the lane just beyond the barrier.
    pedestrian.emplace(MakePedestrian({-2.f, 0.f, 3.45f}, {2.f, 0.f, 3.45f}));
  });
  car->carAreaController->MoveTheConvoy();
  RunSeconds(4.f);
  EXPECT_FALSE(car->isMoving) << "stopped at the barrier";
  // The position is the body's centre, so half the length gives the front. Her near side is at
  // 3.45 - 0.25 = 3.2, so the front must stop between 2.7 and 3.2: close enough for the test to
  // mean something, without touching her.
  const float front = car->transform().position().z + kCarBodySize.z * 0.5f;
  const float herNearSide = 3.45f - 0.25f;
  EXPECT_LT(front, herNearSide) << "the body stops short of her";
  EXPECT_GT(front, herNearSide - 0.5f) << "close in front of her";
  EXPECT_EQ(loses, 0);
  EXPECT_FALSE(pedestrian->person.isRagDolledEnabled);
}

TEST_F(ObstacleTest, TheRagDollIsReleasedOnceAlongItsOwnForwardWithoutAHitter) {
  BuildLevel([&] { pedestrian.emplace(MakePedestrian({0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}, false)); });
  // Turned away from +z so that a push along a fixed axis cannot pass for one along her own
  // forward.
  pedestrian->person.transform().SetEulerAngles({0.f, 90.f, 0.f});  // faces +x
  // With gravity on, one step of 0.02 s would take about 0.196 off the upward speed, more than the
  // 0.05 allowed below. It is put back before the checks.
  gw::Physics::SetGravity(gw::Vector3::zero());
  pedestrian->person.DoRagDoll(nullptr);
  pedestrian->person.DoRagDoll(nullptr);
  engine.Run(1, 0.02f);
  gw::Physics::SetGravity({0.f, -9.81f, 0.f});
  EXPECT_FALSE(pedestrian->character.GetComponent<gw::Collider>()->enabled());
  EXPECT_TRUE(pedestrian->character.GetComponent<gw::Rigidbody>()->isKinematic);
  for (gw::Rigidbody* limb : pedestrian->limbs) {
    if (!limb->gameObject().activeInHierarchy()) continue;  // the other model's limbs
    EXPECT_FALSE(limb->GetComponent<gw::Collider>()->isTrigger);
    // One step of the push (10 along the heading, 100 up) on a body of mass 1; a second release adds nothing.
    const gw::Vector3 v = limb->velocity();
    // A force of 10 over 0.02 s gives mass 1 a speed of 0.2, and 100 upward gives 2. If the second
    // DoRagDoll pushed as well, these would read 0.4 and 4.
    EXPECT_NEAR(v.x, 0.2f, 0.02f) << limb->name();
    EXPECT_NEAR(v.y, 2.f, 0.05f) << limb->name();
    EXPECT_NEAR(v.z, 0.f, 0.02f) << limb->name();
  }
}

// She already stands at the begin marker, so the first leg has no length and ends at z 0 at once.
// The next legs end at 3, 0 and 3. Started fires once for the whole patrol and stopped does not
// fire, while each leg fires a step.
TEST_F(ObstacleTest, AnEndlessPatrolStandsItsFirstLegThenAlternatesAndTurnsAtEachEnd) {
  std::vector<float> legEnds;  // the walker's z at the end of each leg
  std::vector<float> legTimes;
  std::vector<float> legYaws;
  BuildLevel([&] {
    pedestrian.emplace(MakePedestrian({0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}));
    Listen(pedestrian->patrol);
    pedestrian->patrol.onMoveLoopStepCompleted.AddListener([&] {
      legEnds.push_back(WalkerAt().z);
      legTimes.push_back(gw::Time::time());
      legYaws.push_back(pedestrian->person.walkingPersonContainer->eulerAngles().y);
    });
  });
  const float startYaw = pedestrian->person.walkingPersonContainer->eulerAngles().y;
  for (int frame = 0; frame < 120 && legEnds.size() < 4; ++frame) Run(1);
  ASSERT_EQ(legEnds.size(), 4u);
  EXPECT_THAT(legEnds, ::testing::ElementsAre(0.f, 3.f, 0.f, 3.f)) << "begin (standing), end, begin, end";
  EXPECT_LT(legTimes[0], 0.05f);
  for (size_t i = 2; i < legTimes.size(); ++i)
    EXPECT_NEAR(legTimes[i] - legTimes[i - 1], 0.5f, 0.02f) << "3 units at 6/s";
  EXPECT_EQ(events.started, 1);
  EXPECT_EQ(events.stopped, 0);
  // Yaw difference brought into 0 to 360. Since fmod keeps the sign of its operand, 720 is added
  // first: a difference of -180 becomes 540 and then 180.
  auto turned = [&](size_t leg) { return std::fmod(legYaws[leg] - startYaw + 720.f, 360.f); };
  EXPECT_NEAR(turned(1), 180.f, 1.f) << "turned around after the standing leg";
  EXPECT_NEAR(turned(2), 0.f, 1.f);
  EXPECT_FALSE(pedestrian->patrol.patrolBeginTr->gameObject().GetComponent<gw::Renderer>()->enabled());
  EXPECT_FALSE(pedestrian->patrol.patrolEndTr->gameObject().GetComponent<gw::Renderer>()->enabled());
}

TEST_F(ObstacleTest, ASingleTripStartsFromWhereItStandsAndStopsEachTime) {
  gw::GameObject* zone = nullptr;
  BuildLevel([&] {
    pedestrian.emplace(MakePedestrian({0.f, 0.f, 9.f}, {0.f, 0.f, 3.f}, false));
    // Differs from the begin marker at z = 9 on purpose. A single trip moves the marker to the
    // walker, so she sets out from z = 1 and does not jump to 9.
    pedestrian->person.walkingPersonContainer->SetLocalPosition({0.f, 0.f, 1.f});
    zone = &Make("Zone", {5.f, 0.f, 0.f});
    pedestrian->patrol.patrolTrigger = zone;
    Listen(pedestrian->patrol);
  });
  EXPECT_TRUE(zone->activeSelf()) << "shown while the trip waits for its start";
  EXPECT_TRUE(pedestrian->patrol.patrolBeginTr->localPosition() == gw::Vector3(0.f, 0.f, 1.f));
  RunSeconds(0.5f);
  EXPECT_TRUE(WalkerAt() == gw::Vector3(0.f, 0.f, 1.f)) << "waits to be started";

  pedestrian->patrol.StartMovement();
  EXPECT_FALSE(zone->activeSelf());
  RunSeconds(0.4f);
  EXPECT_NEAR(WalkerAt().z, 3.f, 0.01f);
  EXPECT_EQ(events.stopped, 1);
  // She is already at the end, so this trip has no length: it fires stopped again but not started,
  // which stays at 1.
  pedestrian->patrol.StartMovement();
  Run(2);
  EXPECT_EQ(events.stopped, 2) << "already there: the trip ends at once";
  EXPECT_EQ(events.started, 1);

  pedestrian->patrol.MoveToBeginPos();
  RunSeconds(0.2f);
  // Ends the walk back after 0.2 s. She must stay where she is, and stopped must not fire, since
  // the trip was cut off and not completed.
  pedestrian->patrol.KillPatrolAnims();
  const gw::Vector3 halted = WalkerAt();
  RunSeconds(0.3f);
  EXPECT_TRUE(WalkerAt() == halted);
  EXPECT_EQ(events.stopped, 2);

  pedestrian->patrol.isMovementEnabled = false;
  pedestrian->patrol.StartMovement();
  RunSeconds(0.5f);
  EXPECT_TRUE(WalkerAt() == halted) << "movement disabled";
}

TEST_F(ObstacleTest, APedestrianShowsOnlyItsOwnModel) {
  BuildLevel([&] {
    pedestrian.emplace(MakePedestrian({0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}, false));
    // Set before the level starts, as the model is chosen then; Grandpa shows entry 1 of the list
    // and hides entry 0.
    pedestrian->person.oldPersonType = OldPersonType::Grandpa;
  });
  EXPECT_FALSE(pedestrian->person.oldPersonObjectList[0]->activeSelf());
  EXPECT_TRUE(pedestrian->person.oldPersonObjectList[1]->activeSelf());
}

TEST_F(ObstacleTest, AFrontWallShowsOneEntranceByMode) {
  FrontWallController* wall = nullptr;
  BuildLevel([&] {
    wall = &Make("Wall", gw::Vector3::zero()).AddComponent<FrontWallController>();
    for (const char* name : {"Barrier", "Door", "Open"}) wall->entranceObjects.emplace_back(Make(name, {}));
  });
  // The mode's value is the index of the entrance shown. Setting two modes in a row on the same
  // wall checks that the second call also hides what the first one showed.
  for (ParkEntranceMode mode : {ParkEntranceMode::None, ParkEntranceMode::AutomaticBarrier}) {
    wall->ParkEntranceObjectSetActive(mode);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(wall->entranceObjects[i]->activeSelf(), i == static_cast<size_t>(mode));
  }
}

}  // namespace
}  // namespace TrafficTests
