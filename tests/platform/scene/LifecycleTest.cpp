/*
 * Checks the order in which the engine calls a behaviour's callbacks, from Awake to the frame
 * phases. Recorders append "label.Callback" entries to the fixture's journal as objects are
 * activated, enabled, added and destroyed around the ticks, and the tests compare the journal,
 * often filtered with Only. Waking happens at once on an active object, while Start waits for the
 * first frame in which the behaviour is enabled. Within a tick, fixed updates come first, then
 * updates, then late updates, and a phase goes by execution order and then by creation.
 */
#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

class LifecycleTest : public SceneTest {};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  auto& go = GameObject::Create("car");
  AddRecorder(go, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  engine.Tick(kFrame);
  // A fixed step lasts 0.02 s and a frame about 0.0167 s, so the first tick has none and the
  // second, ending near 0.033 s, runs one ahead of its Update.
  engine.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                              "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  auto& go = GameObject::Create("light");
  go.SetActive(false);
  AddRecorder(go, "a");
  engine.Tick(kFrame);
  EXPECT_TRUE(journal.empty());

  go.SetActive(true);
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
  engine.Tick(kFrame);
  EXPECT_EQ(Only("Start").size(), 1u);
}

TEST_F(LifecycleTest, DeactivationCascadesButKeepsChildOwnFlag) {
  auto [parent, child, grandchild] = RecordedHierarchy();

  // Callbacks go from parent to child here, the reverse of destruction.
  parent.SetActive(false);
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  EXPECT_FALSE(grandchild.activeInHierarchy());
  EXPECT_TRUE(grandchild.activeSelf());

  journal.clear();
  child.SetActive(false);  // while the parent is off: nothing changes for behaviours
  // child's own flag is off, so switching the parent on reaches neither child nor grandchild.
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"p.OnEnable"}));
  EXPECT_FALSE(grandchild.activeInHierarchy());

  journal.clear();
  child.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c.OnEnable", "g.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesAndStartsOnceWhenEnabled) {
  auto& go = GameObject::Create("car");
  auto& r = AddRecorder(go, "a");
  // Disabled before its first frame, so Start is still owed and comes with the first tick after
  // enabling.
  r.SetEnabled(false);
  engine.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  EXPECT_FALSE(r.isActiveAndEnabled());

  journal.clear();
  r.SetEnabled(true);
  engine.Tick(kFrame);
  r.SetEnabled(false);
  r.SetEnabled(true);
  engine.Tick(kFrame);
  EXPECT_EQ(Only("Start"), (Journal{"a.Start"}));
  EXPECT_EQ(Only("OnEnable").size(), 2u);
  EXPECT_EQ(Only(".Update").size(), 2u);
}

TEST_F(LifecycleTest, BehaviourAddedToDisabledComponentStillAwakes) {
  auto& go = GameObject::Create("car");
  go.SetActive(false);
  auto& r = AddRecorder(go, "a");
  r.SetEnabled(false);
  go.SetActive(true);
  // Awake needs only an active object; OnEnable also needs the component itself to be enabled.
  EXPECT_EQ(journal, (Journal{"a.Awake"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenSceneOrder) {
  auto& first = GameObject::Create("first");
  auto& second = GameObject::Create("second");
  auto& third = GameObject::Create("third");
  // The order is set after AddComponent has returned, so sorting must read it no earlier than the
  // next tick.
  AddRecorder(first, "late").order = 10;
  AddRecorder(second, "early").order = -5;
  AddRecorder(third, "plain");
  journal.clear();
  engine.Tick(kFrame);
  EXPECT_EQ(Only(".Start"), (Journal{"early.Start", "plain.Start", "late.Start"}));
  EXPECT_EQ(Only(".Update"), (Journal{"early.Update", "plain.Update", "late.Update"}));
}

TEST_F(LifecycleTest, JoiningAndLeavingKeepsExecutionOrderThenCreation) {
  std::vector<LifecycleRecorder*> made;
  auto add = [&](const std::string& label, int order) {
    LifecycleRecorder& recorder = AddRecorder(GameObject::Create(label), label);
    recorder.order = order;
    return &recorder;
  };
  // Clears the journal and runs one frame, so the result is the order of that frame's updates
  // alone.
  auto updates = [&] {
    journal.clear();
    engine.Tick(kFrame);
    return Only(".Update");
  };
  LifecycleRecorder* a = add("a", 0);
  add("b", 10);
  LifecycleRecorder* c = add("c", -5);
  LifecycleRecorder* d = add("d", 0);
  LifecycleRecorder* e = add("e", 0);
  EXPECT_EQ(updates(), (Journal{"c.Update", "a.Update", "d.Update", "e.Update", "b.Update"}));

  // d leaves at the end of the tick, before f and g join. f then lines up behind c at -5, and g
  // behind b at 10.
  Destroy(d->gameObject());
  engine.Tick(kFrame);
  add("f", -5);
  add("g", 10);
  EXPECT_EQ(updates(), (Journal{"c.Update", "f.Update", "a.Update", "e.Update", "b.Update", "g.Update"}));

  // A newcomer in the middle while two earlier ones leave in the same frame.
  DestroyImmediate(a->gameObject());
  DestroyImmediate(c->gameObject());
  add("h", 0);
  EXPECT_EQ(updates(), (Journal{"f.Update", "e.Update", "h.Update", "b.Update", "g.Update"}));

  // Most of the list leaving, and one joining and leaving before its first frame.
  DestroyImmediate(e->gameObject());
  // At -20 it would head the list, yet it is gone before the next tick and must leave no entry
  // behind.
  LifecycleRecorder* brief = add("brief", -20);
  DestroyImmediate(brief->gameObject());
  EXPECT_EQ(updates(), (Journal{"f.Update", "h.Update", "b.Update", "g.Update"}));
  add("i", -5);
  add("j", 20);
  EXPECT_EQ(updates(), (Journal{"f.Update", "i.Update", "h.Update", "b.Update", "g.Update", "j.Update"}));
}

TEST_F(LifecycleTest, BehaviourCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      // The label must be set first, because the recorder writes Awake and OnEnable while
      // AddComponent is still running.
      LifecycleRecorder::nextLabel = "spawned";
      GameObject::Create("child").AddComponent<LifecycleRecorder>();
    }
  };
  GameObject::Create("spawner").AddComponent<Spawner>();
  engine.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"spawned.Awake", "spawned.OnEnable"}));
  engine.Tick(kFrame);
  EXPECT_EQ(journal[2], "spawned.Start");
  EXPECT_EQ(Only(".Update"), (Journal{"spawned.Update"}));
}

// The phases skip behaviours that keep Behaviour's empty callback; one inherited from a base class that
// overrides it, or declared out of reach, still runs.
struct LateOnly : Behaviour {
  // Must be set before the first tick, as the callback dereferences it unchecked.
  std::vector<std::string>* calls = nullptr;
  void LateUpdate() override { calls->push_back("late"); }
};
struct UpdatingBase : Behaviour {
  std::vector<std::string>* calls = nullptr;
  void Update() override { calls->push_back("base update"); }
};
// Declares no callback of its own, so detection has to see the override in its base.
struct InheritsUpdate : UpdatingBase {};
class HiddenFixedUpdate : public Behaviour {
 public:
  std::vector<std::string>* calls = nullptr;

 private:
  // Private, so outside code cannot name it, though the virtual call still reaches it.
  void FixedUpdate() override { calls->push_back("fixed"); }
};

TEST_F(LifecycleTest, PhasesCallOnlyTheCallbacksATypeOverrides) {
  EXPECT_EQ(ComponentType::Of<LateOnly>().frameCallbacks, kLateUpdate);
  EXPECT_EQ(ComponentType::Of<InheritsUpdate>().frameCallbacks, kUpdate);
  EXPECT_EQ(ComponentType::Of<HiddenFixedUpdate>().frameCallbacks, kFixedUpdate);
  EXPECT_EQ(ComponentType::Of<Transform>().frameCallbacks, 0);

  std::vector<std::string> calls;
  GameObject& go = GameObject::Create("mixed");
  go.AddComponent<LateOnly>().calls = &calls;
  go.AddComponent<InheritsUpdate>().calls = &calls;
  go.AddComponent<HiddenFixedUpdate>().calls = &calls;
  engine.Tick(0.05f);  // two fixed steps
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "fixed", "base update", "late"}));

  // Switched off and on again, by the object or by the component, while listed.
  calls.clear();
  go.SetActive(false);
  engine.Tick(kFrame);
  go.GetComponent<LateOnly>()->SetEnabled(false);
  go.SetActive(true);
  // The clock goes from about 0.067 s to 0.087 s and crosses one fixed step, at 0.08 s; the step
  // at 0.06 s passed while the object was off and is not made up.
  engine.Tick(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "base update"}));
  go.GetComponent<LateOnly>()->SetEnabled(true);
  engine.Tick(kFrame);
  EXPECT_EQ(calls.back(), "late");
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
  struct Faulty : Behaviour {
    void Update() override { throw std::out_of_range("Cannot select a random item from an empty list"); }
  };
  LogCapture log;
  GameObject::Create("faulty").AddComponent<Faulty>();
  // Created after the faulty one, so its Update is reached only if the frame goes on past the
  // exception.
  AddRecorder(GameObject::Create("healthy"), "h");
  engine.Tick(kFrame);
  EXPECT_TRUE(log.Contains("Cannot select a random item from an empty list", LogType::Error));
  EXPECT_EQ(Only(".Update"), (Journal{"h.Update"}));
}

TEST_F(LifecycleTest, FixedStepsFollowTheClock) {
  auto& go = GameObject::Create("car");
  AddRecorder(go, "a");
  // One second holds 50 fixed steps of 0.02 s and 60 frames of 1/60 s.
  engine.RunSeconds(1.f, kFrame);
  EXPECT_EQ(Only("FixedUpdate").size(), 50u);
  EXPECT_EQ(Only(".Update").size(), 60u);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_NEAR(Time::time(), 1.f, 1e-4f);
}

}  // namespace
}  // namespace gw::testing
