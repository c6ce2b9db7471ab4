/*
 * Checks how DiContainer fills the fields that a class declares with inject. A container looks in
 * its own bindings and then in those of its parent, here the project container that holds the
 * LevelTable. SceneContext does this for a whole scene as it loads, while other tests call Inject
 * or InstantiatePrefab directly. Fields that cannot be filled are returned as a list of problems.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/di/SceneContext.h"
#include "platform/log/Debug.h"

namespace DiTests {

using namespace gw;

// kSceneService marks a component that SceneContext binds by itself when a scene loads; the first
// test never calls BindInstance for it.
struct SoundManager : Behaviour {
  static constexpr bool kSceneService = true;
};
struct VehicleManager : Behaviour {
  static constexpr bool kSceneService = true;
  Ref<SoundManager> soundManager;
  static void Fields(FieldList<VehicleManager>& f) {
    f.inject("soundManager", &VehicleManager::soundManager);
  }
};
struct LevelTable : Object {};

struct Car : Behaviour {
  Ref<SoundManager> soundManager;
  Ref<VehicleManager> vehicleManager;
  Ref<LevelTable> levels;
  Ref<DiContainer> diContainer;
  Ref<Transform> model;  // a plain field: injection leaves it alone
  // Set during Awake, so it tells whether the references were there in time and not merely filled
  // in later.
  bool wiredInAwake = false;
  static void Fields(FieldList<Car>& f) {
    f.inject("soundManager", &Car::soundManager).inject("vehicleManager", &Car::vehicleManager);
    f.inject("levels", &Car::levels).inject("diContainer", &Car::diContainer).field("model", &Car::model);
  }
  void Awake() override { wiredInAwake = soundManager && vehicleManager && levels; }
};

class DiContainerTest : public ::testing::Test {
 protected:
  Engine engine;
  LevelTable levels;
  DiContainer project;
  // The container refers to levels, which is declared before it and so is destroyed after it.
  DiContainerTest() { project.BindInstance(levels); }
};

TEST_F(DiContainerTest, SceneLoadBindsServicesAndInjectsBeforeAwake) {
  // Must exist before the load, since it does the binding and injecting.
  SceneContext context(engine.world(), project);
  engine.world().SetBuildList({{"PlayScene", [](Scene&) {
                                  auto& services = GameObject::Create("services");
                                  services.AddComponent<SoundManager>();
                                  services.AddComponent<VehicleManager>();
                                  auto& car = GameObject::Create("car");
                                  // Switched off before Car is added, so the test also covers
                                  // objects that never wake.
                                  car.SetActive(false);
                                  car.AddComponent<Car>();
                                }}});
  engine.world().LoadScene("PlayScene");
  engine.Tick(1.f / 60);

  auto* services = GameObject::Find("services");
  ASSERT_NE(services, nullptr);
  auto* sound = services->GetComponent<SoundManager>();
  EXPECT_EQ(services->GetComponent<VehicleManager>()->soundManager.get(), sound);
  EXPECT_TRUE(context.lastProblems().empty());

  auto* car = FindObjectOfType<Car>(true);
  ASSERT_NE(car, nullptr) << "inactive objects are injected too";
  EXPECT_EQ(car->soundManager.get(), sound);
  EXPECT_EQ(car->levels.get(), &levels) << "falls back to the application bindings";
  EXPECT_EQ(car->diContainer.get(), &context.container());
  EXPECT_FALSE(car->model);
}

TEST_F(DiContainerTest, MissingBindingNamesTheClassAndTheField) {
  LogCapture log;
  DiContainer scene(&project);
  auto& car = GameObject::Create("car").AddComponent<Car>();
  const auto problems = scene.Inject(car);
  // Car has four injected fields and two problems: levels comes from the project, and diContainer
  // needs no binding.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("DiTests::Car.soundManager: no binding for DiTests::SoundManager"),
            std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("DiTests::Car.vehicleManager"), std::string::npos);
  // levels is declared after both missing fields, so a failure does not stop the rest from being
  // filled.
  EXPECT_EQ(car.levels.get(), &levels);
}

TEST_F(DiContainerTest, InstantiatePrefabFillsTheCopyBeforeItWakes) {
  DiContainer scene(&project);
  auto& services = GameObject::Create("services");
  scene.BindInstance(services.AddComponent<SoundManager>());
  scene.BindInstance(services.AddComponent<VehicleManager>());

  auto& prototype = GameObject::Create("car prototype");
  // An inactive prototype keeps its Car from waking with empty references.
  prototype.SetActive(false);
  auto& wheel = GameObject::Create("wheel");
  wheel.transform().SetParent(&prototype.transform());
  prototype.AddComponent<Car>().model = &wheel.transform();

  GameObject& copy = scene.InstantiatePrefab(prototype);
  copy.SetActive(true);
  auto* car = copy.GetComponent<Car>();
  EXPECT_TRUE(car->wiredInAwake);
  // The copy's model must be its own wheel, not the prototype's.
  EXPECT_EQ(car->model.get(), copy.transform().Find("wheel"));
}

TEST_F(DiContainerTest, DestroyedBindingReadsAsMissing) {
  DiContainer scene;
  auto& go = GameObject::Create("services");
  scene.BindInstance(go.AddComponent<SoundManager>());
  EXPECT_TRUE(scene.HasBinding(typeid(SoundManager)));
  // Nothing unbinds the service; the container has to notice that its object is gone.
  DestroyImmediate(go);
  EXPECT_FALSE(scene.HasBinding(typeid(SoundManager)));
}

}  // namespace DiTests
