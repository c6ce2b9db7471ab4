/*
 * Checks loading scenes from a build list. The fixture registers three scenes, one of them empty;
 * the tests ask for one by name or index, and the swap happens at the end of the next tick.
 * Objects marked to survive, failed requests, listeners and objects created during the unload are
 * covered as well.
 */
#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

class SceneLoadTest : public SceneTest {
 protected:
  SceneLoadTest() {
    // A scene's place in this list is its build index: Boot 0, Loading 1, PlayScene 2. A null
    // builder gives an empty scene.
    engine.world().SetBuildList({
        {"Boot", [this](Scene&) { AddRecorder(GameObject::Create("boot"), "boot"); }},
        {"Loading",
         [this](Scene&) {
           auto& bar = GameObject::Create("bar");
           AddRecorder(bar, "bar");
           AddRecorder(GameObject::Create("menu"), "menu");
         }},
        {"PlayScene", nullptr},
    });
  }
  World& world() { return engine.world(); }
};

TEST_F(SceneLoadTest, LoadReplacesScenesAtEndOfFrame) {
  auto& old = GameObject::Create("old");
  AddRecorder(old, "old");
  Ref<GameObject> handle(old);
  journal.clear();

  world().LoadScene("Loading");
  EXPECT_EQ(world().activeScene().name(), "Untitled");
  engine.Tick(kFrame);
  EXPECT_FALSE(handle);
  EXPECT_EQ(world().activeScene().name(), "Loading");
  EXPECT_EQ(world().activeScene().buildIndex(), 1);
  EXPECT_EQ(world().activeScene().rootCount(), 2);
  // The old scene is torn down first; the new one wakes only once it is complete.
  EXPECT_EQ(journal, (Journal{"old.Start", "old.Update", "old.LateUpdate", "old.OnDisable", "old.OnDestroy",
                              "bar.Awake", "bar.OnEnable", "menu.Awake", "menu.OnEnable"}));
}

TEST_F(SceneLoadTest, ObjectsMarkedToSurviveMoveToTheirOwnScene) {
  auto& keeper = GameObject::Create("keeper");
  auto& child = GameObject::Create("child");
  child.transform().SetParent(&keeper.transform());
  DontDestroyOnLoad(child);  // a child keeps its whole root alive
  world().LoadScene(2);
  engine.Tick(kFrame);
  ASSERT_NE(GameObject::Find("keeper/child"), nullptr);
  EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(child.scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(world().activeScene().name(), "PlayScene");
  EXPECT_EQ(world().activeScene().rootCount(), 0);
}

TEST_F(SceneLoadTest, UnknownSceneIsAnErrorAndNothingChanges) {
  LogCapture log;
  GameObject::Create("stays");
  world().LoadScene("Nowhere");
  // Valid indices are 0 to 2, so 7 fails like the unknown name, and the current scene keeps its
  // objects.
  world().LoadScene(7);
  engine.Tick(kFrame);
  EXPECT_EQ(log.Count("couldn't be loaded because it has not been added to the build settings"), 2);
  EXPECT_NE(GameObject::Find("stays"), nullptr);
  // Both are load failures the runners act on; the one asked by a named caller says who asked.
  ASSERT_EQ(world().loadFailures().size(), 2u);
  // The failure is recorded during the call, without a tick, and the second argument ends up in
  // the message as who asked.
  world().LoadScene(-1, "BootLoader on 'Boot/Boot Loader'");
  ASSERT_EQ(world().loadFailures().size(), 3u);
  EXPECT_NE(world().loadFailures()[2].find(
                "Scene with build index -1 couldn't be loaded because it has not been "
                "added to the build settings (asked by BootLoader on 'Boot/Boot Loader')"),
            std::string::npos)
      << world().loadFailures()[2];
}

TEST_F(SceneLoadTest, ListenersHearEveryLoad) {
  std::vector<std::string> loaded;
  world().AddSceneLoadedListener([&](Scene& s) { loaded.push_back(s.name()); });
  world().LoadScene(0);
  // One tick per request, since a load takes effect at the end of the frame.
  engine.Tick(kFrame);
  world().LoadScene("PlayScene");
  engine.Tick(kFrame);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "PlayScene"}));
}

}  // namespace
}  // namespace gw::testing

namespace gw::testing {
namespace {

struct Respawner : Behaviour {
  static inline bool endless = false;
  void OnDestroy() override {
    // During a scene load this runs while the old scene is being unloaded, so the new object joins
    // a scene that is already going away.
    auto& next = GameObject::Create("respawned");
    if (endless) next.AddComponent<Respawner>();
  }
};

TEST_F(SceneLoadTest, ObjectsCreatedDuringUnloadDieWithTheSceneOrAreKeptSafely) {
  GameObject::Create("spawner").AddComponent<Respawner>();
  world().LoadScene("PlayScene");
  engine.Tick(kFrame);
  EXPECT_EQ(GameObject::Find("respawned"), nullptr);

  LogCapture log;
  // A respawned object now respawns another when destroyed, so unloading until the scene is empty
  // would not end. The engine has to stop, warn and keep the remaining object in the new active
  // scene.
  Respawner::endless = true;
  GameObject::Create("spawner").AddComponent<Respawner>();
  world().LoadScene("Loading");
  engine.Tick(kFrame);
  // Static, so it is reset before the ASSERT below, which could otherwise leave the test early
  // with it still set.
  Respawner::endless = false;
  GameObject* kept = GameObject::Find("respawned");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(&kept->scene(), &world().activeScene());
  EXPECT_TRUE(log.Contains("was created while its scene unloaded", LogType::Warning));
}

}  // namespace
}  // namespace gw::testing
