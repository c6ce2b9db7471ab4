/*
 * Checks the lookups: by component type over the whole scene, by component up and down a
 * hierarchy, and by name, path or tag. The tests build small trees, switch some objects off and
 * compare results by address or count. Inactive objects are left out unless a type or hierarchy
 * lookup is passed true, while a disabled behaviour on an active object still counts.
 */
#include "SceneTestSupport.h"
#include "support/ThreeLevelHierarchy.h"

namespace gw::testing {
namespace {

struct Light : Behaviour {};
// Derived from Light, so lookups for Light must find it too.
struct GreenLight : Light {};

class FindTest : public SceneTest {};

TEST_F(FindTest, FindObjectsOfTypeSkipsInactiveObjectsButNotDisabledBehaviours) {
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  auto& c = GameObject::Create("c");
  a.AddComponent<Light>();
  b.AddComponent<GreenLight>().SetEnabled(false);
  c.AddComponent<Light>();
  c.SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Light>().size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Light>(true).size(), 3u);
  EXPECT_EQ(FindObjectOfType<GreenLight>(), b.GetComponent<GreenLight>());
  EXPECT_EQ(FindObjectOfType<LifecycleRecorder>(), nullptr);
}

TEST_F(FindTest, GetComponentAcrossTheHierarchy) {
  auto [root, mid, leaf] = CreateThreeLevelHierarchy();
  auto& rootLight = root.AddComponent<Light>();
  auto& leafLight = leaf.AddComponent<GreenLight>();
  // Switching mid off makes leaf inactive in the hierarchy too, although leaf's own flag is
  // untouched.
  mid.SetActive(false);

  EXPECT_EQ(root.GetComponentInChildren<GreenLight>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<GreenLight>(true), &leafLight);
  EXPECT_EQ(root.GetComponentsInChildren<Light>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Light>(true).size(), 2u);
  // The search starts at leaf itself, so its own GreenLight is found before the root's Light.
  EXPECT_EQ(leaf.GetComponentInParent<Light>(true), &leafLight);
  EXPECT_EQ(leaf.GetComponentsInParent<Light>(true).size(), 2u);
  EXPECT_EQ(leaf.GetComponentInParent<Light>(), &rootLight) << "inactive objects on the way are skipped";
  EXPECT_EQ(leafLight.GetComponent<Transform>(), &leaf.transform());
}

TEST_F(FindTest, FindByNamePathAndTag) {
  auto& canvas = GameObject::Create("Canvas");
  auto& panel = GameObject::Create("Panel");
  panel.transform().SetParent(&canvas.transform());
  panel.SetTag("MainCamera");
  EXPECT_EQ(GameObject::Find("Panel"), &panel);
  EXPECT_EQ(GameObject::Find("Canvas/Panel"), &panel);
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), &panel);
  panel.SetActive(false);
  EXPECT_EQ(GameObject::Find("Panel"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("MainCamera").empty());
}

}  // namespace
TEST_F(FindTest, ScenePathNamesTheSceneAndEveryParentAndFindsTheObjectAgain) {
  auto& root = GameObject::Create("Level");
  auto& area = GameObject::Create("Reds");
  auto& car = GameObject::Create("Car 1");
  area.transform().SetParent(&root.transform());
  car.transform().SetParent(&area.transform());
  const std::string scene = root.scene().name();
  EXPECT_EQ(root.ScenePath(), scene + "/Level");
  EXPECT_EQ(car.ScenePath(), scene + "/Level/Reds/Car 1");
  // Find takes a path from the root without the scene, so the scene name and its slash are cut
  // off, leaving "Level/Reds/Car 1".
  EXPECT_EQ(GameObject::Find(car.ScenePath().substr(scene.size() + 1)), &car);
}

}  // namespace gw::testing
