#include "platform/log/Debug.h"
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

TEST_F(DetectionTest, AnObstacleBesideTheCarIsIgnored) {
  CarAreaController* lane = nullptr;
  BuildLevel([&] {
    lane = &Lane("Lane", 0.f, 0.f, {0.f});
    lane->targets.front()->SetPosition({0.f, 0.f, 8.f});
    // Its edge reaches into the side of the front detector's volume, clear of the ray straight ahead.
    MakeObstacle("Kerbside", {0.5f, 0.f, 4.f});
  });
  lane->MoveTheConvoy();
  ASSERT_TRUE(RunUntil([&] { return Car(*lane).isReached; }, 6.f));
  EXPECT_EQ(loses, 0);
}

}  // namespace
}  // namespace TrafficTests
