/*
 * Puts a light in front of one or two lanes, taps and resets it, and checks both sides: the
 * light's lamps, arm, barrier and tap collider, and the lanes' green flags and moving cars.
 * BuildCrossing has to run first in a test, since it fills the pointers that the state readers
 * dereference. After that RunSeconds advances the frames, so a check right after a tap or reset
 * sees what the call did at once, and a check after a run sees what the animations and delays did.
 */
#include <gmock/gmock.h>

#include "platform/tween/Tweens.h"
#include "traffic/support/LaneFixture.h"

namespace TrafficTests {
namespace {

class TrafficLightTest : public LaneFixture {
 protected:
  // A light holding one lane (and, with `second`, a second lane); the stop barrier stands 1 ahead of
  // the queued cars.
  void BuildCrossing(bool locked = false, bool second = false, bool withTarget = true) {
    BuildLevel([&] {
      lane = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
      laneCar = &MakeCar(*lane, gw::Vector3::zero());
      // The lane has to exist before the light that takes it. Without a target the lane and its
      // car are still built, so a refused tap can be checked against a car that stays put.
      light = &MakeLight("Light", {0.f, 0.f, 1.f}, 0.f, gw::Vector3::zero(), withTarget ? lane : nullptr);
      DressLight(*light, locked);
      if (!second) return;
      otherLane = &MakeArea("OtherLane", {4.f, 0.f, 0.f}, 0.f, {{4.f, 0.f, 30.f}});
      otherCar = &MakeCar(*otherLane, gw::Vector3::zero());
      // MakeLight takes a single lane, so the second one is tied to the light by hand.
      otherLane->isHaveLight = true;
      light->secondTargetCarAreaController = otherLane;
    });
  }

  // Compares rotations by the angle between them, with half a degree to spare; 0 is the closed arm
  // and -90 the open one.
  bool ArmAt(float zAngle) const {
    return gw::Quaternion::Angle(light->blockArm->localRotation(),
                                 gw::Quaternion::Euler({0.f, 0.f, zAngle})) < 0.5f;
  }
  bool BarrierUp() const { return light->stopCheckCollider->gameObject().activeSelf(); }
  bool TapColliderOn() const { return light->GetComponent<gw::Collider>()->enabled(); }
  bool GreenLamps() const {
    return light->greenLightList[0]->activeSelf() && !light->redLightList[0]->activeSelf();
  }

  CarAreaController* lane = nullptr;
  CarAreaController* otherLane = nullptr;
  CarController* laneCar = nullptr;
  CarController* otherCar = nullptr;
  TrafficLightController* light = nullptr;
};

TEST_F(TrafficLightTest, ALightOpensOnTheFirstTapClosesOnResetAndWaitsItsDelayAgain) {
  BuildCrossing();
  EXPECT_TRUE(BarrierUp());
  EXPECT_EQ(lane->initTrafficLightController.get(), light);

  light->Interact();
  EXPECT_TRUE(light->IsGreen());
  EXPECT_TRUE(GreenLamps());
  EXPECT_FALSE(BarrierUp());
  EXPECT_FALSE(TapColliderOn());
  EXPECT_TRUE(lane->isGreenLightOn);
  EXPECT_TRUE(laneCar->isMoving) << "the lane is released at once";
  EXPECT_THAT(gw::Haptics::Recorded(), ::testing::ElementsAre(gw::HapticKind::LightImpact));
  RunSeconds(0.32f);
  EXPECT_TRUE(ArmAt(-90.f));

  // Closing takes between 0.2 and 0.27 s: the light still counts as green at the first mark and is
  // closed at the second. Only the barrier is back at once.
  lane->ResetTrafficLight();
  EXPECT_TRUE(BarrierUp()) << "the barrier is back before the arm comes down";
  RunSeconds(0.2f);
  light->Interact();
  EXPECT_TRUE(light->IsGreen()) << "still closing";
  RunSeconds(0.07f);
  EXPECT_TRUE(ArmAt(0.f));
  EXPECT_FALSE(light->IsGreen());
  EXPECT_FALSE(GreenLamps());
  EXPECT_TRUE(TapColliderOn());
  EXPECT_FALSE(lane->isGreenLightOn);

  // This tap comes 0.47 s after the reset and is refused, the next at 0.54 s is accepted. A delay
  // counted from the reset instead of from the end of the closing would already have let the first
  // one through.
  RunSeconds(0.2f);
  light->Interact();
  EXPECT_FALSE(light->IsGreen()) << "0.25 s must pass after the light closed";
  RunSeconds(0.07f);
  light->Interact();
  EXPECT_TRUE(light->IsGreen());
}

// Had the reset started a closing, the light would still be inside its delay 0.3 s later and
// refuse this tap.
TEST_F(TrafficLightTest, ResetLeavesAClosedLightAlone) {
  BuildCrossing();
  light->Reset();
  RunSeconds(0.3f);
  light->Interact();
  EXPECT_TRUE(light->IsGreen()) << "no closing was started, so no new delay either";
}

struct RefusalCase {
  const char* name;
  bool locked;
  bool carReturning;
  bool withTarget;
  bool shakes;      // the padlock
  bool headShakes;  // the lamp head, when there is no padlock to answer
};

class RefusedTapTest : public TrafficLightTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedTapTest, ARefusedTapChangesNothingButShakesAndSaysNope) {
  const RefusalCase& c = GetParam();
  BuildCrossing(c.locked, false, c.withTarget);
  HearRefusedTaps();
  // Drops the sounds of the set-up, so that the count below is of this tap alone.
  gw::AudioDevice::Current().ClearPlays();
  laneCar->isReturningToOrigin = c.carReturning;
  LightLockHandler* padlock = light->lockObject.get();
  const gw::Quaternion headRest = light->tapShakePart->localRotation();
  light->Interact();
  EXPECT_EQ(RefusedTapSounds(), 1);
  EXPECT_EQ(gw::Tweens::IsTweening(light->tapShakePart.get()), c.headShakes);
  EXPECT_FALSE(laneCar->isMoving);
  EXPECT_TRUE(BarrierUp());
  EXPECT_TRUE(TapColliderOn());
  EXPECT_EQ(light->IsGreen(), c.locked) << "a locked light counts as green";
  EXPECT_TRUE(gw::Haptics::Recorded().empty());
  // The handler may be null; the expression is then false, which is what the cases without a
  // padlock expect.
  EXPECT_EQ(padlock && gw::Tweens::IsTweening(&padlock->transform()), c.shakes);
  RunSeconds(0.5f);
  EXPECT_LT(gw::Quaternion::Angle(light->tapShakePart->localRotation(), headRest), 0.01f) << "settled back";
}

// The cases also fix which refusal comes first. A returning car goes before the lock, so
// LockedWhileCarReturning shakes the head and not the padlock; the lock goes before the missing
// target, so LockedWithoutTarget shakes the padlock.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTapTest,
    ::testing::Values(RefusalCase{"Locked", true, false, true, true, false},
                      RefusalCase{"LockedWithoutTarget", true, false, false, true, false},
                      RefusalCase{"CarReturning", false, true, true, false, true},
                      RefusalCase{"LockedWhileCarReturning", true, true, true, false, true},
                      RefusalCase{"NoTarget", false, false, false, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TrafficLightTest, ATapTooSoonAfterClosingShakesTheHeadAndAnOpeningTapIsSilentOfNope) {
  BuildCrossing();
  HearRefusedTaps();
  gw::AudioDevice::Current().ClearPlays();
  light->Interact();
  EXPECT_EQ(RefusedTapSounds(), 0) << "an accepted tap plays the light's own click";
  lane->ResetTrafficLight();
  RunSeconds(0.3f);  // closed, but not yet past its delay
  ASSERT_FALSE(light->IsGreen());
  light->Interact();
  EXPECT_FALSE(light->IsGreen());
  EXPECT_TRUE(gw::Tweens::IsTweening(light->tapShakePart.get()));
  EXPECT_EQ(RefusedTapSounds(), 1);
}

// One tap releases both lanes, but a reset takes the green flag from the first lane only; the
// second still has it after the closing has ended.
TEST_F(TrafficLightTest, BothLanesGoGreenInOrderAndClosingClearsOnlyTheFirst) {
  BuildCrossing(false, true);
  light->Interact();
  EXPECT_TRUE(laneCar->isMoving);
  EXPECT_TRUE(otherCar->isMoving);
  EXPECT_EQ(otherLane->trafficLightController.get(), light);
  light->Reset();
  RunSeconds(0.3f);
  EXPECT_FALSE(lane->isGreenLightOn);
  EXPECT_TRUE(otherLane->isGreenLightOn);
}

// A padlocked light reads as green even at rest, so the moving flag of the car, not IsGreen, tells
// that the tap was refused.
TEST_F(TrafficLightTest, AResetPadlockedLightStaysLocked) {
  BuildCrossing(true);
  light->Reset();
  RunSeconds(0.5f);
  light->Interact();
  EXPECT_FALSE(laneCar->isMoving) << "only the key opens a padlocked light";
  EXPECT_TRUE(light->IsGreen());
}

// The lane has two records, ToLeft first and ToRightFromCircle last, and gets the last; the record
// of the other lane between them does not disturb the lookup.
TEST_F(TrafficLightTest, TheLastArrowRecordOfALaneWins) {
  BuildCrossing(false, true);
  light->nextDirections = {{lane, InitPathIndicatorDirection::ToLeft},
                           {otherLane, InitPathIndicatorDirection::ToRightBack},
                           {lane, InitPathIndicatorDirection::ToRightFromCircle}};
  EXPECT_TRUE(light->IsConvoyNeedANewDirIndicator(*lane));
  EXPECT_EQ(light->GetNewDirectionFromStopPoint(*lane), InitPathIndicatorDirection::ToRightFromCircle);
  EXPECT_EQ(light->GetNewDirectionFromStopPoint(*otherLane), InitPathIndicatorDirection::ToRightBack);
  // Removes both records of the lane and leaves the other lane's. The lane then needs no new arrow
  // and the lookup falls back to ToForward.
  light->nextDirections.pop_back();
  light->nextDirections.erase(light->nextDirections.begin());
  EXPECT_FALSE(light->IsConvoyNeedANewDirIndicator(*lane));
  EXPECT_EQ(light->GetNewDirectionFromStopPoint(*lane), InitPathIndicatorDirection::ToForward);
}

TEST_F(TrafficLightTest, AStoppedLaneShowsTheArrowOfItsRecordOnItsHead) {
  BuildCrossing();
  light->nextDirections = {{lane, InitPathIndicatorDirection::ToLeftThenRight}};
  lane->UpdateDirectionArrow(light->GetNewDirectionFromStopPoint(*lane));
  EXPECT_EQ(lane->initPathIndicatorDirection, InitPathIndicatorDirection::ToLeftThenRight);
  // Goes through all indicators, so an arrow left on beside the wanted one fails too.
  for (int i = 0; i < kPathIndicatorDirectionCount; ++i) {
    EXPECT_EQ(laneCar->initPathDirIndicators[static_cast<size_t>(i)]->activeSelf(),
              i == static_cast<int>(InitPathIndicatorDirection::ToLeftThenRight))
        << i;
  }
}

}  // namespace
}  // namespace TrafficTests
