/*
 * Writes a small asset folder with a scene list, a template and a scene, then loads it the way a
 * game scene is loaded. The scene places the template twice, and the two cars show that overrides
 * touch one copy only and that injection reaches both, before Awake in the active one.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneList.h"
#include "platform/di/SceneContext.h"
#include "support/TempFolder.h"

namespace InjectionTests {

struct Horn : gw::Behaviour {
  // Offers the component for injection from the scene itself; the project container in the test
  // binds nothing, so the cars' horn can come only from here.
  static constexpr bool kSceneService = true;
};

struct Car : gw::Behaviour {
  gw::Ref<Horn> horn;
  float speed = 1.f;
  bool hornAtAwake = false;
  static void Fields(gw::FieldList<Car>& f) { f.inject("horn", &Car::horn).field("speed", &Car::speed); }
  // Notes whether the horn was there at this moment, since checking the field after the load could
  // not tell early injection from late.
  void Awake() override { hornAtAwake = static_cast<bool>(horn); }
};

// A scene placing one template twice with overrides, loaded through the scene list with a scene context.
TEST(TemplateInjectionTest, PlacedTemplatesAreOverriddenAndInjectedBeforeTheyWake) {
  // The JSON names components by these strings, so both types have to be registered before the
  // scene is read.
  gw::RegisterComponent<Horn>("Horn");
  gw::RegisterComponent<Car>("Car");
  const gw::testing::TempFolder root{"template-injection"};
  root.Write("scenes/scenes.json", R"({"scenes": ["Street"]})");
  root.Write("templates/car.json", R"({"root": {"name": "Car", "components": [{"type": "Car"}]}})");
  root.Write("scenes/Street.json", R"({"objects": [
      {"name": "Services", "components": [{"type": "Horn"}]},
      {"template": "templates/car.json", "name": "Fast", "fields": {"Car": {"speed": 3}},
       "transform": {"position": [2, 0, 0]}},
      {"template": "templates/car.json", "name": "Parked", "active": false}]})");

  {
    gw::Engine engine;
    gw::AssetDatabase assets(root.path());
    gw::DiContainer project;
    gw::SceneContext context(engine.world(), project);
    engine.world().SetBuildList(gw::LoadSceneList(assets));
    engine.world().LoadScene("Street");
    engine.Tick(1.f / 60);

    // The argument true includes inactive objects; without it the parked car would be missing. The
    // checks below rely on the cars coming in scene order.
    const auto cars = gw::FindObjectsOfType<Car>(true);
    ASSERT_EQ(cars.size(), 2u);
    Horn* horn = gw::FindObjectOfType<Horn>();
    EXPECT_EQ(cars[0]->name(), "Fast");
    EXPECT_FLOAT_EQ(cars[0]->speed, 3.f);
    EXPECT_TRUE(cars[0]->transform().position() == gw::Vector3(2, 0, 0));
    EXPECT_TRUE(cars[0]->hornAtAwake);
    EXPECT_EQ(cars[0]->horn.get(), horn);
    EXPECT_FLOAT_EQ(cars[1]->speed, 1.f) << "the second copy keeps the template's value";
    EXPECT_EQ(cars[1]->horn.get(), horn) << "inactive copies are injected too";
    EXPECT_TRUE(context.lastProblems().empty());
  }
}

}  // namespace InjectionTests
