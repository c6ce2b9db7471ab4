#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

class AccidentTest : public TrafficFixture {
 protected:
  // A red car driving up the road towards a blue one standing 4 units ahead in a lane of its own.
  void BuildRoad(bool blueDrivesTowardsRed = false) {
    BuildLevel([&] {
      redLane = &MakeArea("RedLane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 40.f}});
      red = &MakeCar(*redLane, gw::Vector3::zero(), {.color = ColorType::Red});
      redFollower = &MakeCar(*redLane, {0.f, 0.f, -1.25f}, {.color = ColorType::Red});
      blueLane =
          &MakeArea("BlueLane", {0.f, 0.f, 4.f}, blueDrivesTowardsRed ? 180.f : 0.f, {{0.f, 0.f, -40.f}});
      blue = &MakeCar(*blueLane, gw::Vector3::zero());
      otherLane = &MakeArea("OtherLane", {6.f, 0.f, 0.f}, 0.f, {{6.f, 0.f, 40.f}});
      otherCar = &MakeCar(*otherLane, gw::Vector3::zero());
      light = &MakeLight("OtherLight", {6.f, 0.f, 1.f}, 0.f, {6.f, 0.f, 0.f}, otherLane);
    });
  }
  // Runs until the red car reports the accident, at most `seconds`.
  bool RunUntilCrash(float seconds = 3.f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
      Run(1);
      if (red->isReturningToOrigin || red->isFailCrashed) return true;
    }
    return false;
  }
  static int Count(gw::HapticKind kind) {
    const auto& recorded = gw::Haptics::Recorded();
    return static_cast<int>(std::count(recorded.begin(), recorded.end(), kind));
  }

  CarAreaController* redLane = nullptr;
  CarAreaController* blueLane = nullptr;
  CarAreaController* otherLane = nullptr;
  CarController* red = nullptr;
  CarController* redFollower = nullptr;
  CarController* blue = nullptr;
  CarController* otherCar = nullptr;
  TrafficLightController* light = nullptr;
};

TEST_F(AccidentTest, NoCarIsReturningOnAnEmptyLevel) {
  VehicleManager& empty = gw::GameObject::Create("Registry").AddComponent<VehicleManager>();
  EXPECT_FALSE(empty.IsAnyCarReturning());
}

// The moving convoy slides back in 0.5 s, the standing car it hit shakes along the hitter's heading and
// back, and every tap on a light or car is ignored until the slide is over.
TEST_F(AccidentTest, ASoftAccidentSlidesTheConvoyBackWithTapsBlocked) {
  BuildRoad();
  ASSERT_EQ(vehicles->allCarControllersOnLevel.size(), 4u);
  const gw::Vector3 blueStart = blue->transform().position();
  redLane->MoveTheConvoy();
  ASSERT_TRUE(RunUntilCrash());

  EXPECT_TRUE(vehicles->IsAnyCarReturning());
  EXPECT_TRUE(redFollower->isReturningToOrigin) << "the whole convoy goes back";
  EXPECT_FALSE(red->isMoving);
  EXPECT_EQ(Count(gw::HapticKind::Failure), 1);
  EXPECT_EQ(ObjectsNamed("CrashFx(Clone)").size(), 1u);
  blue->Interact();
  otherCar->Interact();
  light->Interact();
  EXPECT_FALSE(blue->isMoving) << "taps are ignored during the slide";
  EXPECT_FALSE(otherCar->isMoving);
  EXPECT_FALSE(light->IsGreen());

  RunSeconds(0.15f);
  const gw::Vector3 shaken = blue->transform().position() - blueStart;
  EXPECT_GT(shaken.z, 0.1f) << "pushed along the red car's forward";
  EXPECT_LE(shaken.z, 0.15f + 1e-4f);
  EXPECT_FALSE(blue->GetComponent<gw::Collider>()->enabled());

  RunSeconds(0.45f);
  EXPECT_FALSE(vehicles->IsAnyCarReturning());
  EXPECT_TRUE(red->transform().localPosition() == gw::Vector3::zero());
  EXPECT_TRUE(redFollower->transform().localPosition() == gw::Vector3(0.f, 0.f, -1.25f));
  EXPECT_TRUE(blue->transform().position() == blueStart);
  EXPECT_TRUE(blue->GetComponent<gw::Collider>()->enabled());
  EXPECT_TRUE(red->GetComponentInChildren<ColliderDetector>()->GetComponent<gw::Collider>()->enabled());

  otherCar->Interact();
  EXPECT_TRUE(light->IsGreen()) << "taps work again once the slide is over";
  redLane->MoveTheConvoy();
  EXPECT_TRUE(red->isMoving) << "the convoy can be released again";
  EXPECT_EQ(red->vehicleMovementController->targetIndex, 1);
}

// The slide and the shake belong to the cars' transforms; a car behaviour removed meanwhile is not called
// back when they end.
TEST_F(AccidentTest, ACarBehaviourRemovedDuringTheSlideIsNotCalledBack) {
  BuildRoad();
  redLane->MoveTheConvoy();
  ASSERT_TRUE(RunUntilCrash());
  gw::Transform& redBody = red->transform();
  gw::Collider& blueTap = *blue->GetComponent<gw::Collider>();
  gw::Destroy(*red);
  gw::Destroy(*blue);
  RunSeconds(1.f);
  EXPECT_TRUE(redBody.localPosition() == gw::Vector3::zero()) << "the slide itself still ends";
  EXPECT_FALSE(blueTap.enabled()) << "nobody is left to switch the tap back on";
  EXPECT_FALSE(redFollower->isReturningToOrigin);
}

TEST_F(AccidentTest, TwoMovingConvoysBothSlideBack) {
  BuildRoad(true);
  redLane->MoveTheConvoy();
  blueLane->MoveTheConvoy();
  ASSERT_TRUE(RunUntilCrash());
  EXPECT_TRUE(blue->isReturningToOrigin);
  for (CarController* car : {red, redFollower, blue}) EXPECT_TRUE(car->isShowingEmoji);
  RunSeconds(0.6f);
  EXPECT_TRUE(red->transform().localPosition() == gw::Vector3::zero());
  EXPECT_TRUE(blue->transform().position() == gw::Vector3(0.f, 0.f, 4.f));
  EXPECT_EQ(Count(gw::HapticKind::Failure), 1);
  EXPECT_FALSE(red->isMoving || blue->isMoving);
}

TEST_F(AccidentTest, ArrivedCarsNeverCrash) {
  BuildRoad();
  red->isMoving = true;
  red->isReached = true;
  red->Crash(*blue);
  EXPECT_FALSE(red->isReturningToOrigin);
  EXPECT_TRUE(gw::Haptics::Recorded().empty());
}

// With the remote switch on, the convoys freeze, the cars near the impact turn physical, the hitting car
// is knocked back away from the car it hit, and the level is lost; the accident happens once.
TEST_F(AccidentTest, AFatalAccidentKnocksTheCarsApartOnce) {
  SetFatalAccidents(true);
  BuildRoad();
  redLane->MoveTheConvoy();
  ASSERT_TRUE(RunUntilCrash());
  EXPECT_GE(loses, 1);
  const gw::Vector3 towardsBlue = Flat(blue->transform().position() - red->transform().position());
  const gw::Vector3 centre = red->FatalExplosionCentre(*blue);
  EXPECT_GT(gw::Vector3::Dot(Flat(centre - red->transform().position()), towardsBlue), 0.f)
      << "the blast sits between the two cars, not on the hitting car";
  for (CarController* car : {red, redFollower, blue}) {
    auto* body = car->GetComponent<gw::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(car->aiPath->enabled());
    EXPECT_FALSE(car->GetComponent<gw::Collider>()->isTrigger);
  }
  Run(3);
  const gw::Vector3 velocity = Flat(red->GetComponent<gw::Rigidbody>()->velocity());
  EXPECT_LT(gw::Vector3::Dot(velocity, towardsBlue), 0.f) << "the hitting car is pushed back from the other";

  red->Crash(*blue);
  RunSeconds(1.f);
  EXPECT_EQ(Count(gw::HapticKind::Failure), 1);
  EXPECT_EQ(ObjectsNamed("CrashFx(Clone)").size(), 1u);
  EXPECT_FALSE(red->isReturningToOrigin) << "a fatal accident does not send the cars back";
}

}  // namespace
}  // namespace TrafficTests
