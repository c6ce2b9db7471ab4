#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

// Stands in for a pedestrian: remembers what hit it.
class HitRecorder : public gw::Behaviour, public ICarHitTarget {
 public:
  void OnHitCar(gw::Transform& responsibleByHitCar) override { hitBy.push_back(&responsibleByHitCar); }
  std::vector<gw::Transform*> hitBy;
};

class DetectionTest : public TrafficFixture {
 protected:
  // A lane at x driving towards +z with one car per local z given.
  CarAreaController& Lane(const std::string& name, float x, float z, std::initializer_list<float> carZ,
                          CarLook look = {}) {
    CarAreaController& area = MakeArea(name, {x, 0.f, z}, 0.f, {{x, 0.f, 40.f}});
    for (float local : carZ) MakeCar(area, {0.f, 0.f, local}, look);
    return area;
  }
  static CarController& Car(const CarAreaController& area, size_t index = 0) {
    return *area.carControllers.at(index);
  }
  template <typename Done>
  bool RunUntil(Done&& done, float seconds = 4.f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
      Run(1);
      if (done()) return true;
    }
    return false;
  }
};

// Convoys stopped at a red light's barrier register with it: the first fills the first slot, later ones
// the second (the last one wins it); the convoy takes the arrow the light records for it.
TEST_F(DetectionTest, ConvoysRegisterAtARedLightFirstThenSecondSlot) {
  CarAreaController* lanes[3] = {};
  TrafficLightController* light = nullptr;
  BuildLevel([&] {
    for (int i = 0; i < 3; ++i)
      lanes[i] = &Lane("Lane" + std::to_string(i), -1.5f + 1.5f * i, 0.f, {0.f, -1.25f});
    light = &MakeLight("Light", {0.f, 0.f, 4.f}, 0.f, {0.f, 0.f, 3.4f});
    light->GetComponentInChildren<gw::BoxCollider>()->size = {1.f, 1.f, 1.f};  // its own tap box
    light->stopCheckCollider->transform().SetLocalScale({3.f, 1.f, 1.f});
    light->nextDirections.push_back({lanes[0], InitPathIndicatorDirection::ToLeft});
  });
  struct Step {
    int lane;
    CarAreaController* first;
    CarAreaController* second;
  };
  const Step steps[] = {{0, lanes[0], nullptr}, {1, lanes[0], lanes[1]}, {2, lanes[0], lanes[2]}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.lane);
    CarAreaController& lane = *lanes[step.lane];
    lane.MoveTheConvoy();
    ASSERT_TRUE(RunUntil([&] { return !Car(lane).isMoving; }));
    EXPECT_FALSE(Car(lane, 1).isMoving) << "the head stops its convoy with it";
    EXPECT_GT(Car(lane).transform().position().z, 3.f);
    EXPECT_EQ(light->targetCarAreaController.get(), step.first);
    EXPECT_EQ(light->secondTargetCarAreaController.get(), step.second);
    EXPECT_EQ(lane.trafficLightController.get(), light);
  }
  EXPECT_EQ(lanes[0]->initPathIndicatorDirection, InitPathIndicatorDirection::ToLeft);
  EXPECT_TRUE(Car(*lanes[0]).initPathDirIndicators[1]->activeSelf());
  EXPECT_EQ(lanes[1]->initPathIndicatorDirection, InitPathIndicatorDirection::ToForward)
      << "no record, no change";

  light->Interact();
  EXPECT_TRUE(light->IsGreen());
  EXPECT_TRUE(Car(*lanes[0]).isMoving);
  EXPECT_TRUE(Car(*lanes[2]).isMoving);
  EXPECT_FALSE(Car(*lanes[1]).isMoving) << "its slot was taken over";
}

TEST_F(DetectionTest, ALockedLightStopsAConvoyWithoutTakingIt) {
  CarAreaController* lane = nullptr;
  TrafficLightController* light = nullptr;
  BuildLevel([&] {
    lane = &Lane("Lane", 0.f, 0.f, {0.f});
    light = &MakeLight("Light", {0.f, 0.f, 3.f}, 0.f, {0.f, 0.f, 2.4f});
    light->isLocked = true;
  });
  lane->MoveTheConvoy();
  ASSERT_TRUE(RunUntil([&] { return !Car(*lane).isMoving; }));
  EXPECT_FALSE(light->targetCarAreaController);
  EXPECT_FALSE(lane->trafficLightController);
}

TEST_F(DetectionTest, AConvoyMergesIntoAStandingOneAndWaits) {
  CarAreaController* mover = nullptr;
  CarAreaController* stander = nullptr;
  BuildLevel([&] {
    mover = &Lane("Mover", 0.f, 0.f, {0.f, -1.25f});
    stander = &Lane("Stander", 0.f, 5.f, {0.f});
  });
  CarController& head = Car(*mover);
  CarController& follower = Car(*mover, 1);
  mover->MoveTheConvoy();
  ASSERT_TRUE(RunUntil([&] { return head.carAreaController.get() == stander; }));
  EXPECT_FALSE(head.isMoving);
  EXPECT_FALSE(follower.isMoving) << "the joining convoy stops with its head and waits";
  EXPECT_TRUE(head.isShowingEmoji && std::any_of(head.happyEmojis.begin(), head.happyEmojis.end(),
                                                 [](const auto& p) { return p->activeSelf(); }));
  EXPECT_EQ(follower.carAreaController.get(), stander);
  EXPECT_EQ(head.transform().parent(), &stander->transform());
  ASSERT_EQ(stander->carControllers.size(), 3u);
  EXPECT_EQ(stander->GetHeadOfConvoy(), &Car(*stander)) << "the other convoy keeps its head";
  const gw::Vector3 contact = head.transform().position();
  EXPECT_TRUE(head.originPos == head.transform().localPosition()) << "new origin under the new area";

  const gw::Ref<CarAreaController> oldArea = mover;
  RunSeconds(0.5f);
  EXPECT_FALSE(oldArea) << "the emptied area goes";
  EXPECT_LT(head.transform().position().z, contact.z) << "the car backs off a little";
  EXPECT_FALSE(head.isMoving);
}

TEST_F(DetectionTest, AConvoyMergingIntoAMovingOneDrivesOnAtOnce) {
  CarAreaController* chaser = nullptr;
  CarAreaController* leader = nullptr;
  BuildLevel([&] {
    chaser = &Lane("Chaser", 0.f, 0.f, {0.f}, {.speed = 4.f});
    leader = &Lane("Leader", 0.f, 3.f, {0.f}, {.speed = 1.f});
  });
  CarController& car = Car(*chaser);
  leader->MoveTheConvoy();
  chaser->MoveTheConvoy();
  ASSERT_TRUE(RunUntil([&] { return car.carAreaController.get() == leader; }));
  EXPECT_TRUE(car.isMoving) << "released again with the convoy it joined";
  EXPECT_TRUE(car.aiPath->canMove);
  EXPECT_EQ(car.vehicleMovementController->targetIndex, 1);
}

TEST_F(DetectionTest, HittingAnObstacleLosesTheLevelOnce) {
  CarAreaController* lane = nullptr;
  HitRecorder* pedestrian = nullptr;
  BuildLevel([&] {
    lane = &Lane("Lane", 0.f, 0.f, {0.f, -1.25f});
    pedestrian = &MakeObstacle("Pedestrian", {0.f, 0.f, 4.f}).AddComponent<HitRecorder>();
  });
  gw::LogCapture log;
  lane->MoveTheConvoy();
  ASSERT_TRUE(RunUntil([&] { return loses > 0; }));
  EXPECT_EQ(
      pedestrian->hitBy,
      (std::vector<gw::Transform*>{&Car(*lane).GetComponentInChildren<ColliderDetector>()->transform()}));
  EXPECT_FALSE(pedestrian->GetComponent<gw::Collider>()->enabled()) << "an obstacle is hit once";
  EXPECT_TRUE(log.Contains("CrashedToHit: Pedestrian", gw::LogType::Warning));
  EXPECT_FALSE(Car(*lane).isMoving);
  EXPECT_FALSE(Car(*lane, 1).isMoving);
  RunSeconds(2.f);
  EXPECT_EQ(loses, 1);
  EXPECT_EQ(pedestrian->hitBy.size(), 1u);
}

TEST_F(DetectionTest, AnObstacleInTheSideOfTheDetectorButNotAheadIsIgnoredByIt) {
  CarAreaController* lane = nullptr;
  BuildLevel([&] {
    lane = &Lane("Lane", 0.f, 0.f, {0.f});
    // Its corner reaches into the side of the front detector's volume, clear of the ray straight ahead
    // and of the standing car's body.
    MakeObstacle("Kerbside", {0.5f, 0.f, kDetectorOffset + 0.35f});
  });
  RunSeconds(2.f);
  EXPECT_EQ(loses, 0);
  EXPECT_FALSE(Car(*lane).isMoving);
}

// The body rule: what the car's sides sweep over is hit even when the front detector's ray never meets it.
TEST_F(DetectionTest, AnObstacleTheBodyBrushesInPassingLosesTheLevelOnce) {
  CarAreaController* lane = nullptr;
  HitRecorder* kerbside = nullptr;
  BuildLevel([&] {
    lane = &Lane("Lane", 0.f, 0.f, {0.f, -1.25f});
    lane->targets.front()->SetPosition({0.f, 0.f, 8.f});
    // From x 0.2: inside the car body's half width (0.4), outside the detector's (0.25).
    kerbside = &MakeObstacle("Kerbside", {0.5f, 0.f, 4.f}).AddComponent<HitRecorder>();
  });
  gw::LogCapture log;
  lane->MoveTheConvoy();
  ASSERT_TRUE(RunUntil([&] { return loses > 0; }));
  EXPECT_EQ(kerbside->hitBy, (std::vector<gw::Transform*>{&Car(*lane).transform()}))
      << "told by the car's body, whose forward is the car's heading";
  EXPECT_TRUE(log.Contains("CrashedToHit: Kerbside", gw::LogType::Warning));
  EXPECT_FALSE(Car(*lane).isMoving);
  EXPECT_FALSE(Car(*lane, 1).isMoving) << "the head stops its convoy";
  RunSeconds(2.f);
  EXPECT_EQ(loses, 1) << "the second car's body passes the switched-off obstacle";
  EXPECT_EQ(kerbside->hitBy.size(), 1u);
}

// Standing cars and cars sliding back after an accident are not driving into anything.
TEST_F(DetectionTest, AnObstacleTouchingAStandingCarsBodyIsNotAHit) {
  BuildLevel([&] {
    Lane("Lane", 0.f, 0.f, {0.f});
    MakeObstacle("Patrol", {0.5f, 0.f, 0.f});
  });
  RunSeconds(2.f);
  EXPECT_EQ(loses, 0);
}

// What stands in front of a standing car, from the start, in the cases of the reaction lock.
enum class Ahead { RedLightBarrier, StandingConvoy, CarOfAnotherColour };

struct LockCase {
  const char* name;
  Ahead thing;
};

class ReactionLockTest : public DetectionTest, public ::testing::WithParamInterface<LockCase> {
 protected:
  // Three times the template's depth: what is in front stays in the volume when a merging car backs off.
  static constexpr float kDeepDetector = 3.f * kDetectorSize.z;

  // The front detector of a car standing at the origin, facing +z, with `thing` in its volume and
  // straight ahead of it from the start.
  ColliderDetector& DetectorFacing(Ahead thing) {
    ColliderDetector* detector = nullptr;
    BuildLevel([&] {
      detector = Lane("Lane", 0.f, 0.f, {0.f}).GetComponentInChildren<ColliderDetector>();
      auto& volume = *detector->GetComponent<gw::BoxCollider>();
      volume.size.z = kDeepDetector;
      volume.center.z = kDeepDetector * 0.5f;
      Place(thing);
    });
    return *detector;
  }

  // Game times of the reactions of `detector` over the next `seconds`, counted from the first reaction.
  // A reaction is seen as the detector taking its lock (`isOnce`): for a standing car that is all some of
  // them do, as a red light or a car of another colour finds nothing to stop. Once a frame is enough: a
  // 60 Hz frame holds at most one 50 Hz fixed step, and the lock is lifted after the frame's steps.
  std::vector<float> ReactionTimes(const ColliderDetector& detector, float seconds) {
    std::vector<float> times;
    bool locked = false;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      Run(1);
      if (detector.isOnce && !locked) times.push_back(gw::Time::time());
      locked = detector.isOnce;
    }
    const float first = times.empty() ? 0.f : times.front();
    for (float& time : times) time -= first;
    return times;
  }

 private:
  // The barrier's front and the cars' backs stand 0.05 ahead of the detector.
  void Place(Ahead thing) {
    switch (thing) {
      case Ahead::RedLightBarrier:
        MakeLight("Light", {0.f, 0.f, kDetectorOffset + 0.15f}, 0.f, gw::Vector3::zero());
        return;
      case Ahead::StandingConvoy:
        Lane("Stander", 0.f, kBumperToBumper, {0.f});
        return;
      case Ahead::CarOfAnotherColour:
        Lane("Other", 0.f, kBumperToBumper, {0.f}, {.color = ColorType::Red});
        return;
    }
  }

  static constexpr float kBumperToBumper = kDetectorOffset + 0.05f + kCarBodySize.z * 0.5f;
};

// After a car reacts to what is in front of it, it does not react again within half a second; it does
// once the half second is over, the thing being still in front.
TEST_P(ReactionLockTest, ReactsAgainOnlyAfterHalfASecond) {
  const std::vector<float> times = ReactionTimes(DetectorFacing(GetParam().thing), 0.7f);
  ASSERT_FALSE(times.empty()) << "the detector never took its lock";
  struct Window {
    float seconds;
    std::ptrdiff_t reactions;
  };
  for (const Window window : {Window{0.45f, 1}, Window{0.55f, 2}}) {
    SCOPED_TRACE(window.seconds);
    EXPECT_EQ(std::count_if(times.begin(), times.end(), [&](float time) { return time < window.seconds; }),
              window.reactions);
  }
}

INSTANTIATE_TEST_SUITE_P(ThingsAhead, ReactionLockTest,
                         ::testing::Values(LockCase{"RedLightBarrier", Ahead::RedLightBarrier},
                                           LockCase{"StandingConvoy", Ahead::StandingConvoy},
                                           LockCase{"CarOfAnotherColour", Ahead::CarOfAnotherColour}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace TrafficTests
