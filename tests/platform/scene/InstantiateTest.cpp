/*
 * Checks that Instantiate copies a whole object tree along with its components. MakeCar builds an
 * original whose Wheel points at an object inside the tree, one outside it and a component beside
 * it, so the tests can tell remapped references from kept ones. Further tests cover when the copy
 * wakes and where it is placed, and the last one holds back waking with an AwakeBarrier.
 */
#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

struct Wheel : Behaviour {
  Ref<Transform> hub;
  Ref<GameObject> outside;
  std::vector<Ref<Behaviour>> peers;
  float radius = 1.f;
  int runtimeCounter = 0;  // not declared: a copy starts from the default
  Ref<Transform> hubSeenInAwake;

  // Instantiate copies only the fields listed here, so a field added to the struct but not to this
  // list starts from its default in a copy. hubSeenInAwake is not listed, so a copy's value can
  // come only from its own Awake.
  static void Fields(FieldList<Wheel>& f) {
    f.field("hub", &Wheel::hub).field("outside", &Wheel::outside).field("peers", &Wheel::peers);
    f.field("radius", &Wheel::radius);
  }
  void Awake() override { hubSeenInAwake = hub; }
};

class InstantiateTest : public SceneTest {
 protected:
  // car ─ body (inactive) ─ hub ; wheel on car referencing hub, an outside object and its own recorder
  GameObject& MakeCar() {
    auto& car = GameObject::Create("car");
    auto& body = GameObject::Create("body");
    auto& hub = GameObject::Create("hub");
    body.transform().SetParent(&car.transform());
    hub.transform().SetParent(&body.transform());
    // hub now sits under an inactive parent, so copying and remapping must reach inactive objects
    // as well.
    body.SetActive(false);
    car.SetTag("Vehicle");
    car.SetLayer(8);
    car.transform().SetLocalPosition({1, 2, 3});
    auto& recorder = AddRecorder(car, "original");
    auto& wheel = car.AddComponent<Wheel>();
    // Awake already ran inside AddComponent, so the original's hubSeenInAwake stays empty.
    wheel.hub = &hub.transform();
    wheel.outside = &outsider;
    wheel.peers = {Ref<Behaviour>(recorder)};
    wheel.radius = 0.4f;
    wheel.runtimeCounter = 7;
    return car;
  }

  GameObject& outsider = GameObject::Create("outsider");
};

TEST_F(InstantiateTest, DeepCopyWithReferencesRemappedIntoTheCopy) {
  auto& car = MakeCar();
  auto& copy = Instantiate(car);

  EXPECT_EQ(copy.name(), "car(Clone)");
  EXPECT_EQ(copy.tag(), "Vehicle");
  EXPECT_EQ(copy.layer(), 8);
  EXPECT_TRUE(copy.transform().position() == Vector3(1, 2, 3));
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& body = copy.transform().GetChild(0).gameObject();
  EXPECT_EQ(body.name(), "body");
  EXPECT_FALSE(body.activeSelf());
  Transform* hub = copy.transform().Find("body/hub");
  ASSERT_NE(hub, nullptr);

  auto* wheel = copy.GetComponent<Wheel>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->hub.get(), hub);
  EXPECT_EQ(wheel->hubSeenInAwake.get(), hub) << "Awake runs after the whole copy is wired";
  EXPECT_EQ(wheel->outside.get(), &outsider) << "references outside the tree are kept";
  ASSERT_EQ(wheel->peers.size(), 1u);
  EXPECT_EQ(wheel->peers[0].get(), copy.GetComponent<LifecycleRecorder>());
  EXPECT_FLOAT_EQ(wheel->radius, 0.4f);
  EXPECT_EQ(wheel->runtimeCounter, 0);

  EXPECT_EQ(car.GetComponent<Wheel>()->hub.get(), car.transform().Find("body/hub"));
}

TEST_F(InstantiateTest, CopyWakesWithItsOwnDeclaredFields) {
  auto& car = MakeCar();
  journal.clear();
  Instantiate(car);
  // The label already reads "original" in Awake, so declared fields are copied before the copy
  // wakes.
  EXPECT_EQ(journal, (Journal{"original.Awake", "original.OnEnable"}));
}

TEST_F(InstantiateTest, ComponentOverloadReturnsMatchingComponentOfCopy) {
  auto& car = MakeCar();
  auto& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  // Passing a component copies its whole object and returns the copy's matching component. The
  // local position (1, 2, 3) under a parent at (10, 0, 0) gives (11, 2, 3).
  Wheel& copy = Instantiate(*car.GetComponent<Wheel>(), &parent.transform());
  EXPECT_NE(&copy, car.GetComponent<Wheel>());
  EXPECT_EQ(copy.transform().parent(), &parent.transform());
  EXPECT_TRUE(copy.transform().position() == Vector3(11, 2, 3)) << "local pose kept under the new parent";
}

TEST_F(InstantiateTest, AtPositionAndRotation) {
  auto& car = MakeCar();
  auto& copy = Instantiate(car, Vector3(5, 0, 5), Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(copy.transform().position() == Vector3(5, 0, 5));
  EXPECT_TRUE(copy.transform().forward() == Vector3(1, 0, 0));
}

}  // namespace
}  // namespace gw::testing

namespace gw::testing {
namespace {

TEST_F(InstantiateTest, ActivationInsideAnAwakeBarrierWaitsForItsRelease) {
  auto& sleeper = GameObject::Create("sleeper");
  sleeper.SetActive(false);
  AddRecorder(sleeper, "s");
  {
    // SetActive only queues the waking while the barrier stands; the barrier's end at the closing
    // brace lets Awake and OnEnable run.
    World::AwakeBarrier barrier(engine.world());
    sleeper.SetActive(true);
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
}

}  // namespace
}  // namespace gw::testing
