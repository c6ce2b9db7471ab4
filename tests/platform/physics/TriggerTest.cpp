#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/scene/World.h"

namespace gw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Moves its object to `target` in the FixedUpdate of step `atStep`.
class StepMover : public Behaviour {
 public:
  int atStep = 0;
  Vector3 target;

 protected:
  void FixedUpdate() override {
    if (static_cast<int>(Time::fixedTime() / Time::fixedDeltaTime() + 0.5f) == atStep)
      transform().SetPosition(target);
  }
};

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, EnterStayAndExitArriveInTheStepsOfTheOverlap) {
  BoxCollider& zone = Box("zone", Vector3::zero(), Vector3::one(), true);
  BoxCollider& car = Box("car", Vector3(5.f, 0.f, 0.f));
  Log(zone.gameObject());
  Log(car.gameObject());
  auto& mover = car.gameObject().AddComponent<StepMover>();
  mover.atStep = 2;
  mover.target = Vector3(0.5f, 0.f, 0.f);
  Steps(3);
  EXPECT_THAT(TakeLines(),
              ElementsAre("2 enter zone<-car", "2 enter car<-zone", "3 stay zone<-car", "3 stay car<-zone"))
      << "moved in FixedUpdate of step 2, seen by the physics step right after it";

  car.transform().SetPosition(Vector3(1.2f, 0.f, 0.f));  // a near miss: the boxes' gap is 0.2
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("4 exit zone<-car", "4 exit car<-zone"));
  Steps(2);
  EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(TriggerTest, ATurnedTriggerMeetsWhatItsBoxTouchesNotWhatItsBoundsTouch) {
  BoxCollider& zone = Box("zone", Vector3::zero(), Vector3::one(), true);
  zone.transform().SetRotation(Quaternion::Euler(0.f, 45.f, 0.f));
  BoxCollider& car = Box("car", Vector3(1.05f, 0.f, 1.05f));  // in the corner of the zone's bounds
  Log(zone.gameObject());
  Steps(2);
  EXPECT_THAT(TakeLines(), IsEmpty());
  car.transform().SetPosition(Vector3(1.1f, 0.f, 0.f));  // the zone's corner reaches into the car
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("3 enter zone<-car"));
  car.transform().SetPosition(Vector3(1.25f, 0.f, 0.f));  // 0.04 past the corner
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("4 exit zone<-car"));
}

struct HandOverCase {
  const char* name;
  // The physics world lists pairs in the order their colliders were made, so this decides which of the
  // two pairs comes first in its lists.
  std::array<const char*, 2> volumesMadeInOrder;
};

class TriggerHandOverTest : public TriggerTest, public ::testing::WithParamInterface<HandOverCase> {};

// A trigger that goes from one volume into the next within one fixed step hears that it left the first
// before it hears that it entered the second, and so do the volumes, whatever order they were made in.
TEST_P(TriggerHandOverTest, ExitFromTheVolumeLeftComesBeforeEnterIntoTheVolumeReached) {
  const Vector3 leftAt = Vector3::zero();
  const Vector3 reachedAt(3.f, 0.f, 0.f);
  for (const char* volume : GetParam().volumesMadeInOrder) {
    const Vector3 at = std::string_view(volume) == "left" ? leftAt : reachedAt;
    Log(Box(volume, at, Vector3::one(), true).gameObject());
  }
  BoxCollider& mover = Box("mover", leftAt, Vector3(0.5f, 0.5f, 0.5f), true);
  Log(mover.gameObject());
  Steps(2);
  TakeLines();

  mover.transform().SetPosition(reachedAt);  // between two steps: the next one finds it in the other volume
  Steps(1);
  const std::vector<std::string> step = TakeLines();
  ASSERT_EQ(step.size(), 4u) << ::testing::PrintToString(step);
  EXPECT_THAT(std::vector(step.begin(), step.begin() + 2),
              UnorderedElementsAre("3 exit mover<-left", "3 exit left<-mover"));
  EXPECT_THAT(std::vector(step.begin() + 2, step.end()),
              UnorderedElementsAre("3 enter mover<-reached", "3 enter reached<-mover"));
}

INSTANTIATE_TEST_SUITE_P(MakingOrders, TriggerHandOverTest,
                         ::testing::Values(HandOverCase{"LeftMadeFirst", {"left", "reached"}},
                                           HandOverCase{"ReachedMadeFirst", {"reached", "left"}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct PairCase {
  const char* name;
  bool firstTrigger;
  bool secondTrigger;
  int secondBody;  // 0 none, 1 kinematic, 2 dynamic without gravity
  bool meets;
};

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, PairsNeedOneTrigger) {
  const PairCase& c = GetParam();
  BoxCollider& a = Box("a", Vector3::zero(), Vector3::one(), c.firstTrigger);
  SphereCollider& b = Sphere("b", Vector3(0.f, 0.8f, 0.f), 0.5f, c.secondTrigger);
  if (c.secondBody > 0) {
    auto& body = b.gameObject().AddComponent<Rigidbody>();
    body.isKinematic = c.secondBody == 1;
    body.useGravity = false;
  }
  Log(a.gameObject());
  Steps(1);
  EXPECT_EQ(TakeLines().size(), c.meets ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerPairTest,
                         ::testing::Values(PairCase{"TriggerAndStaticSolid", true, false, 0, true},
                                           PairCase{"StaticSolidAndTrigger", false, true, 0, true},
                                           PairCase{"TwoTriggers", true, true, 0, true},
                                           PairCase{"TriggerAndKinematicBody", true, false, 1, true},
                                           PairCase{"TriggerAndDynamicBody", true, false, 2, true},
                                           PairCase{"TwoSolidsWithoutBodies", false, false, 0, false},
                                           PairCase{"SolidAndKinematicBody", false, false, 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TriggerTest, MovingTriggersWithoutBodiesMeetResting) {
  // A car's front detector driving into a barrier: neither has a body, and the barrier never moves.
  BoxCollider& barrier = Box("barrier", Vector3(0.f, 0.f, 10.f), Vector3(4.f, 1.f, 0.2f));
  BoxCollider& detector = Box("detector", Vector3::zero(), Vector3(1.f, 1.f, 0.5f), true);
  Log(detector.gameObject());
  for (int i = 0; i < 40 && lines.empty(); ++i) {
    detector.transform().Translate(Vector3(0.f, 0.f, 0.25f));
    Steps(1);
  }
  ASSERT_THAT(lines, ::testing::Not(IsEmpty()));
  EXPECT_EQ(lines.front().substr(lines.front().find(' ')), " enter detector<-barrier");
  EXPECT_NEAR(detector.transform().position().z, 9.5f, 0.26f) << "no earlier than the boxes touch";
  EXPECT_EQ(barrier.transform().position(), Vector3(0.f, 0.f, 10.f));
}

TEST_F(TriggerTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
  BoxCollider& zone = Box("zone", Vector3::zero(), Vector3::one(), true);
  BoxCollider& car = Box("car", Vector3(0.5f, 0.f, 0.f));
  Log(zone.gameObject());
  Log(car.gameObject());
  Steps(1);
  TakeLines();

  car.SetEnabled(false);
  Steps(2);
  EXPECT_THAT(TakeLines(), ElementsAre("2 exit zone<-car", "2 exit car<-zone"));
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0.5f, 5.f, 0.f), Vector3::down()), hit, 10.f, Physics::kAllLayers,
                                QueryTriggerInteraction::Ignore));

  car.SetEnabled(true);
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("4 enter zone<-car", "4 enter car<-zone"));

  car.gameObject().SetActive(false);
  Steps(2);
  EXPECT_THAT(TakeLines(), ElementsAre("5 exit zone<-car")) << "nothing reaches the inactive object";
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0.5f, 5.f, 0.f), Vector3::down()), hit, 10.f, Physics::kAllLayers,
                                QueryTriggerInteraction::Ignore));

  car.gameObject().SetActive(true);
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("7 enter zone<-car", "7 enter car<-zone"));
}

// Destroys its own object (or, when set, another one at once) from its first trigger callback.
class Destroyer : public Behaviour {
 public:
  GameObject* victim = nullptr;
  bool immediately = false;
  int* calls = nullptr;  // outlives the behaviour
  void OnTriggerStay(Collider&) override {
    if (++*calls > 1) return;
    if (immediately) {
      DestroyImmediate(*victim);
    } else {
      Destroy(gameObject());
    }
  }
};

TEST_F(TriggerTest, DestroyingAnObjectMidOverlapEndsItsPairsOnce) {
  BoxCollider& zone = Box("zone", Vector3::zero(), Vector3::one(), true);
  BoxCollider& car = Box("car", Vector3(0.5f, 0.f, 0.f));
  Box("other", Vector3(-0.5f, 0.f, 0.f));
  Log(zone.gameObject());
  int calls = 0;
  car.gameObject().AddComponent<Destroyer>().calls = &calls;
  Steps(1);
  TakeLines();
  Steps(1);  // the car destroys itself in its first stay and is gone at the end of the frame
  EXPECT_THAT(TakeLines(), ElementsAre("2 stay zone<-car", "2 stay zone<-other", "2 exit zone<-car"));
  EXPECT_EQ(calls, 1);
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("3 stay zone<-other"));
  EXPECT_EQ(physics.triggerPairCount(), 1);
}

class UpdateDestroyer : public Behaviour {
 public:
  bool armed = false;

 protected:
  void Update() override {
    if (armed) Destroy(gameObject());
  }
};

TEST_F(TriggerTest, DestroyedColliderTellsItsPartnersBeforeItGoes) {
  BoxCollider& zone = Box("zone", Vector3::zero(), Vector3::one(), true);
  BoxCollider& car = Box("car", Vector3(0.5f, 0.f, 0.f));
  BoxCollider& bike = Box("bike", Vector3(-0.5f, 0.f, 0.f));
  Log(zone.gameObject());
  Log(car.gameObject());
  car.gameObject().AddComponent<UpdateDestroyer>().armed = true;
  Steps(1);  // destroyed in the Update after its first step, gone at the end of that frame
  EXPECT_THAT(TakeLines(), ElementsAre("1 enter zone<-car", "1 enter car<-zone", "1 enter zone<-bike",
                                       "1 exit zone<-car"));
  Destroy(bike.gameObject());
  engine.world().EndOfFrame();  // gone before any step, without the engine's notice
  Steps(2);
  EXPECT_THAT(TakeLines(), IsEmpty());
  EXPECT_EQ(physics.triggerPairCount(), 0);
}

TEST_F(TriggerTest, CallbacksMayDestroyOthersAtOnceAndCreateColliders) {
  BoxCollider& zone = Box("zone", Vector3::zero(), Vector3::one(), true);
  BoxCollider& a = Box("a", Vector3(0.4f, 0.f, 0.f));
  BoxCollider& b = Box("b", Vector3(-0.4f, 0.f, 0.f));
  Log(a.gameObject());
  Log(b.gameObject());
  auto& killer = zone.gameObject().AddComponent<Destroyer>();
  killer.victim = &b.gameObject();
  killer.immediately = true;
  int kills = 0;
  killer.calls = &kills;
  struct Spawner : Behaviour {
    int spawned = 0;
    void OnTriggerEnter(Collider&) override {
      if (spawned++ == 0) GameObject::Create("spawned").AddComponent<BoxCollider>().isTrigger = true;
    }
  };
  a.gameObject().AddComponent<Spawner>();
  // Step 1: a's enter spawns a trigger, which joins in step 2. Step 2: enters come before stays; the
  // zone's first stay (about a) destroys b at once, so b hears no stay.
  Steps(2);
  EXPECT_THAT(TakeLines(), ElementsAre("1 enter a<-zone", "1 enter b<-zone", "2 enter a<-spawned",
                                       "2 enter b<-spawned", "2 stay a<-zone"));
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("3 stay a<-zone", "3 stay a<-spawned"));
}

TEST_F(TriggerTest, CollidersOfOneBodyOrOneObjectNeverPair) {
  // A car: a body with a solid shell and a trigger detector on a child.
  GameObject& car = Object("car");
  car.AddComponent<BoxCollider>().size = Vector3(1.f, 1.f, 2.f);
  auto& carBody = car.AddComponent<Rigidbody>();
  carBody.isKinematic = true;
  GameObject& detector = Object("detector", Vector3(0.f, 0.f, 1.3f));  // reaches into the shell
  detector.transform().SetParent(&car.transform());
  auto& detectorBox = detector.AddComponent<BoxCollider>();
  detectorBox.isTrigger = true;
  Log(detector);
  // A barrier with a solid post and a trigger zone on the same object.
  GameObject& barrier = Object("barrier", Vector3(0.f, 0.f, 5.f));
  barrier.AddComponent<BoxCollider>();
  barrier.AddComponent<SphereCollider>().isTrigger = true;
  Log(barrier);
  Steps(1);
  EXPECT_THAT(TakeLines(), IsEmpty());
  EXPECT_EQ(detectorBox.attachedRigidbody(), &carBody);

  car.transform().SetPosition(
      Vector3(0.f, 0.f, 3.3f));  // the detector reaches the barrier, the shell does not
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("2 enter detector<-barrier", "2 enter barrier<-detector",
                                       "2 enter detector<-barrier", "2 enter barrier<-detector"))
      << "the detector meets the barrier's post and its zone";
}

TEST_F(TriggerTest, ThePartOfABodyThatOverlapsIsTheOneReported) {
  GameObject& cart = Object("cart");
  auto& body = cart.AddComponent<Rigidbody>();
  body.useGravity = false;
  GameObject& front = Object("front", Vector3(0.f, 0.f, 2.f));
  front.transform().SetParent(&cart.transform());
  front.AddComponent<BoxCollider>();
  GameObject& back = Object("back", Vector3(0.f, 0.f, -2.f));
  back.transform().SetParent(&cart.transform());
  back.AddComponent<SphereCollider>();
  BoxCollider& zone = Box("zone", Vector3(0.f, 0.f, -2.5f), Vector3::one(), true);
  Log(zone.gameObject());
  Steps(1);
  EXPECT_THAT(TakeLines(), ElementsAre("1 enter zone<-back"));
}

}  // namespace
}  // namespace gw
