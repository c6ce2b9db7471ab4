/*
 * Loads scene, template and data files from the fixture folder and compares the resulting objects
 * with what those files describe. LoadScene returns the root objects in file order, and the tests
 * walk down from them to check values and references. The journal filled by Signal::Awake shows
 * which behaviours woke, in what order, and whether their next reference was already set. Later
 * tests go through the World's build list and replace the Engine under a living AssetDatabase.
 */
#include <gmock/gmock.h>

#include "DataTestSupport.h"
#include "platform/data/SceneList.h"
#include "platform/log/Debug.h"

namespace gw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The index counts direct children from zero, and the result belongs to the scene, not to the
// caller.
GameObject& Child(const GameObject& parent, int index) {
  return parent.transform().GetChild(index).gameObject();
}

class SceneFileTest : public DataFileTest {};

TEST_F(SceneFileTest, SceneFileBuildsTheWholeTreeBeforeAnythingWakes) {
  const std::vector<GameObject*> roots = assets.LoadScene("Junction", scene());

  // Stops the test here on a wrong count, since the lines below index into roots.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(scene().rootCount(), 2);
  GameObject& crossing = *roots[0];
  GameObject& pole = Child(crossing, 0);
  GameObject& spare = Child(crossing, 1);
  EXPECT_EQ(crossing.name(), "Crossing");
  EXPECT_EQ(crossing.tag(), "Junction");
  EXPECT_EQ(crossing.layer(), 5);
  EXPECT_EQ(pole.name(), "Pole");
  EXPECT_EQ(pole.layer(), 3);
  EXPECT_EQ(pole.tag(), "Untagged");
  EXPECT_EQ(crossing.transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(crossing.transform().localEulerAngles(), Vector3(0, 90, 0));
  EXPECT_EQ(pole.transform().position(), Vector3(1, 4, 3));
  EXPECT_FALSE(spare.activeSelf());
  // Wheel starts at 0.25, so 0.5 can only have come from the file.
  EXPECT_NEAR(pole.GetComponent<Wheel>()->radius, 0.5f, 1e-6f);

  Signal& north = *crossing.GetComponent<Signal>();
  Signal& south = *roots[1]->GetComponent<Signal>();
  EXPECT_EQ(north.phase, Phase::Green);
  EXPECT_FLOAT_EQ(north.delay, 2.5f);
  EXPECT_EQ(north.next.get(), &south);
  EXPECT_EQ(south.next.get(), &north);
  EXPECT_EQ(north.target.get(), &pole);
  EXPECT_EQ(north.anchor.get(), &pole.transform());
  ASSERT_TRUE(north.level);
  EXPECT_EQ(north.level->title, "First");
  EXPECT_FALSE(south.enabled());
  EXPECT_FLOAT_EQ(south.delay, 1.f);  // absent fields keep their defaults

  // Both woke in file order with their references already wired (north points forwards); the inactive
  // spare did not wake at all.
  EXPECT_THAT(journal, ElementsAre("north.Awake next=south", "south.Awake next=north"));
}

TEST_F(SceneFileTest, TemplatePlacedTwiceGivesIndependentCopiesWithTheirOverrides) {
  const std::vector<GameObject*> roots = assets.LoadScene("Parking", scene());

  ASSERT_EQ(roots.size(), 3u);
  GameObject& red = *roots[0];
  GameObject& blue = *roots[1];
  EXPECT_EQ(red.name(), "RedCar");
  EXPECT_EQ(blue.name(), "Car");
  EXPECT_EQ(red.tag(), "Vehicle");
  EXPECT_EQ(red.transform().localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(red.transform().localScale(), Vector3(1, 1, 2));  // kept from the template
  EXPECT_EQ(blue.transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(red.activeSelf());
  EXPECT_FALSE(blue.activeSelf());

  Signal& redHorn = *red.GetComponent<Signal>();
  Signal& blueHorn = *blue.GetComponent<Signal>();
  EXPECT_EQ(redHorn.label, "red");
  EXPECT_EQ(blueHorn.label, "blue");
  EXPECT_EQ(redHorn.next.get(), &blueHorn);  // a scene reaches into a placed copy by "blue/horn"
  // References inside the template point into each copy's own tree.
  EXPECT_EQ(redHorn.target.get(), &Child(red, 0));
  EXPECT_EQ(blueHorn.target.get(), &Child(blue, 0));
  // Two radii from one template, neither of them Wheel's default of 0.25, show that a value set on
  // one copy does not leak into the other.
  EXPECT_NEAR(Child(red, 0).GetComponent<Wheel>()->radius, 0.4f, 1e-6f);
  EXPECT_NEAR(Child(blue, 0).GetComponent<Wheel>()->radius, 0.3f, 1e-6f);
  // The roof box was added to the blue copy alone, which is why red still has a single child.
  ASSERT_EQ(blue.transform().childCount(), 2);
  EXPECT_EQ(Child(blue, 1).name(), "Roof box");
  EXPECT_EQ(red.transform().childCount(), 1);

  // A template placing another one: the inner copy keeps its own overrides and is reachable by id.
  GameObject& tow = *roots[2];
  GameObject& towed = Child(tow, 0);
  EXPECT_EQ(tow.name(), "Tow truck");
  EXPECT_EQ(towed.name(), "Towed");
  EXPECT_EQ(towed.transform().localPosition(), Vector3(0, 0, -3));
  EXPECT_EQ(tow.GetComponent<Signal>()->next.get(), towed.GetComponent<Signal>());
  EXPECT_EQ(towed.GetComponent<Signal>()->target.get(), &Child(towed, 0));

  // The prototypes stay out of the scenes and never wake.
  EXPECT_EQ(FindObjectsOfType<Signal>(true).size(), 4u);
  // Four signals exist but three woke: blue is inactive, so it has no entry of its own even though
  // red already refers to it. Entries use the signal's label, so the tow truck appears as "winch".
  EXPECT_THAT(journal, ElementsAre("red.Awake next=blue", "winch.Awake next=towed", "towed.Awake next=-"));
}

TEST_F(SceneFileTest, TemplateReferenceIsInstantiatedAtRunTime) {
  const std::vector<GameObject*> roots = assets.LoadScene("Depot", scene());
  Spawner& spawner = *roots[0]->GetComponent<Spawner>();
  GameObject& prototype = assets.LoadTemplate("templates/car.json");
  // The scene's reference and a later LoadTemplate give the same prototype, so the template was
  // not built a second time.
  EXPECT_EQ(spawner.prefab.get(), &prototype);
  // Loading has woken no Signal so far; the copies appear only when Spawner::Start runs in the
  // tick below.
  EXPECT_TRUE(journal.empty());

  engine.Tick(kFrame);
  ASSERT_EQ(spawner.spawned.size(), 2u);
  for (const Ref<GameObject>& car : spawner.spawned) {
    ASSERT_TRUE(car);
    EXPECT_EQ(&car->scene(), &scene());
    EXPECT_TRUE(car->activeInHierarchy());
    // The target has to be remapped for each copy. Without that, both cars would still point at
    // the prototype's child.
    EXPECT_EQ(car->GetComponent<Signal>()->target.get(), &Child(*car, 0));
  }
  EXPECT_NE(spawner.spawned[0].get(), spawner.spawned[1].get());
  EXPECT_THAT(journal, ElementsAre("horn.Awake next=-", "horn.Awake next=-"));
  // The spawner's own root and its two copies make three; the prototype is not counted among the
  // scene's roots.
  EXPECT_EQ(scene().rootCount(), 3);
}

TEST_F(SceneFileTest, DataAssetIsLoadedOnceAndSharedByReference) {
  const std::vector<GameObject*> first = assets.LoadScene("Junction", scene());
  // A second load into the same scene adds new objects beside the first ones, but both sets must
  // share one LevelTable.
  const std::vector<GameObject*> second = assets.LoadScene("Junction", scene());

  LevelTable& level = assets.Load<LevelTable>("data/level1.json");
  EXPECT_EQ(first[0]->GetComponent<Signal>()->level.get(), &level);
  EXPECT_EQ(second[0]->GetComponent<Signal>()->level.get(), &level);
  EXPECT_EQ(level.assetPath(), "data/level1.json");
  EXPECT_EQ(level.moves, (std::vector<int>{3, 5, 8}));
  // Assets may refer to each other in a cycle, under any spelling of the path.
  ASSERT_TRUE(level.next);
  EXPECT_EQ(level.next->title, "Second");
  EXPECT_EQ(level.next->next.get(), &level);
  EXPECT_EQ(&assets.LoadAsset("./data/level1.json"), &level);
}

TEST_F(SceneFileTest, SceneListLoadsScenesByNameAndABrokenOneStaysEmpty) {
  world().SetBuildList(LoadSceneList(assets));
  ASSERT_EQ(world().buildList().size(), 3u);

  world().LoadScene("Parking");
  // The new scene is examined only after a tick has followed the LoadScene call.
  engine.Tick(kFrame);
  EXPECT_EQ(world().activeScene().name(), "Parking");
  EXPECT_EQ(world().activeScene().buildIndex(), 1);
  EXPECT_EQ(world().activeScene().rootCount(), 3);
  EXPECT_THAT(journal, ::testing::Contains("red.Awake next=blue"));

  // Created after Parking has loaded, so the single line expected below belongs to the broken
  // scene.
  LogCapture log;
  world().LoadScene("Broken");
  engine.Tick(kFrame);
  EXPECT_EQ(world().activeScene().name(), "Broken");
  // The error lies in the second object, /objects/1, yet the first one is not left behind either.
  EXPECT_EQ(world().activeScene().rootCount(), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].type, LogType::Error);
  EXPECT_THAT(log.lines()[0].message, HasSubstr("scenes/Broken.json: at /objects/1/components/0/type"));
  EXPECT_EQ(world().loadFailures(), std::vector<std::string>{log.lines()[0].message});
}

// The database lives for the run; prototypes belong to the World that built them.
TEST(AssetDatabaseTest, PrototypesAreRebuiltInTheNextWorld) {
  // This test does not use DataFileTest, so it has to register the types itself. Signal::journal
  // is null here, and Awake then records nothing.
  RegisterTestTypes();
  // Declared before both engines so that it outlives them, the reverse of the order in
  // DataFileTest.
  AssetDatabase assets(GW_DATA_FIXTURES);
  {
    Engine engine;
    assets.LoadScene("Parking", engine.world().activeScene());
    EXPECT_TRUE(assets.IsLoaded("templates/car.json"));
  }
  // The closing brace above destroyed the first Engine and its World, and the prototype has to go
  // with them, or the database would hand out a dead object.
  EXPECT_FALSE(assets.IsLoaded("templates/car.json"));
  Engine engine;
  assets.LoadScene("Depot", engine.world().activeScene());
  engine.Tick(1.f / 60.f);
  // One root from the file plus two spawned copies, which needs a prototype rebuilt in this second
  // World.
  EXPECT_EQ(engine.world().activeScene().rootCount(), 3);
}

}  // namespace
}  // namespace gw::testing
