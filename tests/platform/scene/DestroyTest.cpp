/*
 * Checks when destroyed objects and components really go, which callbacks they get, and what Ref
 * handles and lookups then return. Destroy only queues the work, so its tests tick the engine
 * before expecting an effect, whereas DestroyImmediate shows its result on return. Recorders write
 * into the fixture's journal, which gives the exact callback order.
 */
#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

class DestroyTest : public SceneTest {};

TEST_F(DestroyTest, TakesEffectAtEndOfFrameAndHandlesReadEmpty) {
  auto& go = GameObject::Create("car");
  auto& r = AddRecorder(go, "a");
  Ref<GameObject> object(go);
  Ref<LifecycleRecorder> behaviour(r);
  Ref<Transform> transform(go.transform());

  Destroy(go);
  EXPECT_TRUE(object);
  EXPECT_EQ(GameObject::Find("car"), &go);
  engine.Tick(kFrame);  // still updates during the frame it was destroyed in
  EXPECT_FALSE(object);
  EXPECT_FALSE(behaviour);
  EXPECT_FALSE(transform);
  EXPECT_EQ(behaviour.get(), nullptr);
  EXPECT_EQ(GameObject::Find("car"), nullptr);
  EXPECT_EQ(Only("OnDestroy"), (Journal{"a.OnDestroy"}));
  EXPECT_EQ(journal[journal.size() - 2], "a.OnDisable");
}

TEST_F(DestroyTest, ChildrenAreNotifiedBeforeTheirParent) {
  auto [parent, child, grandchild] = RecordedHierarchy();

  // The deepest object goes first, with OnDisable directly before OnDestroy, so a parent's
  // callbacks run after its children have had theirs.
  DestroyImmediate(parent);
  EXPECT_EQ(journal, (Journal{"g.OnDisable", "g.OnDestroy", "c.OnDisable", "c.OnDestroy", "p.OnDisable",
                              "p.OnDestroy"}));
  EXPECT_EQ(engine.world().activeScene().rootCount(), 0);
}

TEST_F(DestroyTest, NeverAwokenBehaviourGetsNoOnDestroy) {
  auto& go = GameObject::Create("sleeper");
  // Inactive before the recorder is added, so Awake does not run, and without it neither OnDisable
  // nor OnDestroy is sent.
  go.SetActive(false);
  AddRecorder(go, "a");
  DestroyImmediate(go);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromItsParent) {
  auto& parent = GameObject::Create("parent");
  auto& child = GameObject::Create("child");
  child.transform().SetParent(&parent.transform());
  Destroy(child);
  engine.Tick(kFrame);
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(DestroyTest, ComponentAloneAndAfterDelay) {
  auto& go = GameObject::Create("car");
  auto& r = AddRecorder(go, "a");
  Ref<LifecycleRecorder> handle(r);
  Destroy(r, 0.5f);
  // Four steps reach 0.4 s, short of the 0.5 s delay; two more reach 0.6 s.
  engine.RunSeconds(0.4f, 0.1f);
  EXPECT_TRUE(handle);
  engine.RunSeconds(0.2f, 0.1f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(go.GetComponent<LifecycleRecorder>(), nullptr);
  EXPECT_NE(GameObject::Find("car"), nullptr);
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
  LogCapture log;
  auto& go = GameObject::Create("car");
  DestroyImmediate(go.transform());
  EXPECT_TRUE(log.Contains("Can't destroy the Transform", LogType::Warning));
  EXPECT_EQ(&go.transform().gameObject(), &go);
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthers) {
  struct Chain : Behaviour {
    Ref<GameObject> next;
    void OnDestroy() override {
      if (next) gw::Destroy(*next);
    }
  };
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  a.AddComponent<Chain>().next = &b;
  Ref<GameObject> handle(b);
  // b is queued from a's OnDestroy, while the end-of-frame destruction is already running, and
  // must still go within this same tick.
  Destroy(a);
  engine.Tick(kFrame);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace gw::testing
