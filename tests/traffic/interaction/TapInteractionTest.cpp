#include <gmock/gmock.h>

#include "platform/tween/Tweens.h"
#include "traffic/support/LaneFixture.h"

namespace TrafficTests {
namespace {

// A road seen from above: a lane held by a light whose tap post stands at (2, 0, 1), and a free lane
// beside it whose car is tapped directly.
class TapInteractionTest : public LaneFixture {
 protected:
  void BuildRoad() {
    BuildLevel([&] {
      heldLane = &MakeArea("HeldLane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
      heldCar = &MakeCar(*heldLane, gw::Vector3::zero());
      light = &MakeLight("Light", {0.f, 0.f, 1.f}, 0.f, gw::Vector3::zero(), heldLane);
      DressLight(*light, false);
      freeLane = &MakeArea("FreeLane", {-4.f, 0.f, -3.f}, 0.f, {{-4.f, 0.f, 30.f}});
      freeCar = &MakeCar(*freeLane, gw::Vector3::zero());
      scenery = &Make("Tree", {5.f, 0.f, -5.f});
      AddBox(*scenery, {1.f, 1.f, 1.f}, false);
      for (CarController* car : {heldCar, freeCar}) HideDummyFromRays(*car);
      taps = &MakeTapLoop();
      lightOpened = &light->gameObject().AddComponent<InteractionExternalTrigger>();
      lightOpened->externalEvent.AddListener([this] { ++lightEvents; });
      auto& released = freeLane->gameObject().AddComponent<InteractionExternalTrigger>();
      released.externalEvent.AddListener([this] { ++laneEvents; });
    });
  }
  static gw::Vector3 LightPost() { return {2.f, 1.f, 1.f}; }

  CarAreaController* heldLane = nullptr;
  CarAreaController* freeLane = nullptr;
  CarController* heldCar = nullptr;
  CarController* freeCar = nullptr;
  TrafficLightController* light = nullptr;
  gw::GameObject* scenery = nullptr;
  PlayerInteractionManager* taps = nullptr;
  InteractionExternalTrigger* lightOpened = nullptr;
  int lightEvents = 0;
  int laneEvents = 0;
};

TEST_F(TapInteractionTest, ATapOnALightOpensItAndReleasesItsLane) {
  BuildRoad();
  TapAt(LightPost());
  EXPECT_TRUE(light->IsGreen());
  EXPECT_TRUE(heldCar->isMoving);
  EXPECT_EQ(taps->mouseTarget.get(), &light->transform());
  EXPECT_EQ(lightEvents, 1) << "the light's external trigger fires when it opens";
  EXPECT_FALSE(freeCar->isMoving);
}

TEST_F(TapInteractionTest, ATapOnACarWithoutALightReleasesItsConvoy) {
  BuildRoad();
  TapAt(freeCar->transform().position() + gw::Vector3(0.f, 0.25f, 0.f));
  EXPECT_TRUE(freeCar->isMoving);
  EXPECT_EQ(laneEvents, 1) << "the lane's external trigger fires when it releases";
  EXPECT_FALSE(light->IsGreen());
}

TEST_F(TapInteractionTest, ATapOnACarHeldByALightTapsTheLight) {
  BuildRoad();
  TapAt(heldCar->transform().position() + gw::Vector3(0.f, 0.25f, 0.f));
  EXPECT_TRUE(light->IsGreen());
  EXPECT_TRUE(heldCar->isMoving);
}

// The player must see and hear that the game took the tap, even when the light cannot open.
TEST_F(TapInteractionTest, ATapOnTheBarrierArmOrOnALightWithoutAConvoyShakesTheLightAndSaysNope) {
  BuildRoad();
  HearRefusedTaps();
  gw::AudioDevice::Current().ClearPlays();
  TapAt({0.8f, 0.f, 1.f});  // the stop barrier under the arm, beside the queued car
  EXPECT_EQ(taps->mouseTarget.get(), &light->stopCheckCollider->transform());
  EXPECT_FALSE(light->IsGreen());
  EXPECT_FALSE(heldCar->isMoving);
  EXPECT_TRUE(gw::Tweens::IsTweening(light->tapShakePart.get()));
  EXPECT_EQ(RefusedTapSounds(), 1);

  light->SetAsIndependent();  // a light that holds no convoy yet
  RunSeconds(0.5f);
  TapAt(LightPost());
  EXPECT_FALSE(light->IsGreen());
  EXPECT_TRUE(gw::Tweens::IsTweening(light->tapShakePart.get()));
  EXPECT_EQ(RefusedTapSounds(), 2);
}

TEST_F(TapInteractionTest, ATapOnSceneryOnlyMovesTheTapTarget) {
  BuildRoad();
  TapAt({5.f, 0.5f, -5.f});
  EXPECT_EQ(taps->mouseTarget.get(), &scenery->transform());
  EXPECT_FALSE(light->IsGreen());
  EXPECT_FALSE(freeCar->isMoving);
}

TEST_F(TapInteractionTest, ATapOverTheInterfaceNeverReachesTheRoad) {
  BuildRoad();
  MakeCentreButton();
  camera->transform().SetPosition({LightPost().x, 30.f, LightPost().z});  // the post under the button
  Run(1);
  TapScreenCentre();
  EXPECT_FALSE(light->IsGreen());
  EXPECT_FALSE(taps->mouseTarget);
}

TEST_F(TapInteractionTest, HoldingThePointerDownIsOneTap) {
  BuildRoad();
  const gw::Vector3 screen = camera->WorldToScreenPoint(LightPost());
  input.PushPointer({screen.x, screen.y});
  input.PushMouseButton(0, true);
  Run(1);
  EXPECT_TRUE(light->IsGreen());
  light->Reset();  // closes again; a held press must not tap it a second time
  RunSeconds(1.f);
  EXPECT_FALSE(light->IsGreen());
  input.PushMouseButton(0, false);
  Run(1);
}

}  // namespace
}  // namespace TrafficTests
