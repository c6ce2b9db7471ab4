/*
 * Builds small trees of game objects and checks the poses, point conversions, sibling order, path
 * lookups and activation that follow from parenting. Tests create objects through one helper,
 * change local or world values, then read the derived ones back. Two tests read a world pose
 * before an ancestor changes, so a cached value that failed to follow would show.
 */
#include <functional>
#include <vector>

#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

class TransformTest : public SceneTest {
 protected:
  // Parents with false, so the child's local values stay as they are and the parent's pose carries
  // it along. The tests depend on that when they set local values afterwards.
  Transform& Make(const char* name, Transform* parent = nullptr) {
    Transform& t = GameObject::Create(name).transform();
    if (parent) t.SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
  root.SetLocalPosition({10, 0, 0});
  root.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  root.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});

  // Scale comes first, then rotation, then translation: local (0, 0, 1) doubles to (0, 0, 2), the
  // 90 degree yaw turns it to (2, 0, 0), and the root's offset gives (12, 0, 0).
  EXPECT_TRUE(child.position() == Vector3(12, 0, 0));
  EXPECT_TRUE(child.forward() == Vector3(1, 0, 0));
  EXPECT_TRUE(child.lossyScale() == Vector3(2, 2, 2));

  root.SetLocalPosition({0, 0, 0});  // moving the parent moves the cached child
  EXPECT_TRUE(child.position() == Vector3(2, 0, 0));
}

// A cached world pose follows every change above it, however far up and in whatever order the reads
// come; each case is checked against a copy of the chain built afresh from the same local values.
TEST_F(TransformTest, CachedWorldPoseFollowsEveryChangeAbove) {
  struct Case {
    const char* what;
    std::function<void(Transform& top, Transform& middle, Transform& other)> change;
  };
  const std::vector<Case> cases = {
      {"top moved",
       [](Transform& top, Transform&, Transform&) {
         top.SetLocalPosition({4, 0, 1});
       }},
      {"middle turned", [](Transform&, Transform& middle,
                           Transform&) { middle.SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
      {"top scaled",
       [](Transform& top, Transform&, Transform&) {
         top.SetLocalScale({2, 1, 3});
       }},
      {"middle re-parented",
       [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
      {"middle re-parented, then its new parent moved",
       [](Transform&, Transform& middle, Transform& other) {
         // Keeping the world pose and reading it at once puts a fresh value in place under the new
         // parent. The move that follows must then reach middle and leaf through the new link, not
         // the old one.
         middle.SetParent(&other, true);
         (void)middle.position();
         other.SetLocalPosition({0, 5, 0});
       }},
      {"top moved twice between reads",
       [](Transform& top, Transform&, Transform&) {
         // Nothing reads a pose between the two writes, so the leaf has to end up with the second
         // value.
         top.SetLocalPosition({1, 0, 0});
         top.SetLocalPosition({-3, 2, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Transform& top = Make("top");
    Transform& middle = Make("middle", &top);
    Transform& leaf = Make("leaf", &middle);
    Transform& other = Make("other");
    // The turn makes other differ from top, so re-parenting with local values kept really does
    // change the leaf's world pose.
    other.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    middle.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 2});
    (void)leaf.position();  // cached before the change
    (void)other.position();
    c.change(top, middle, other);
    Transform* fresh = nullptr;
    std::vector<const Transform*> chain;
    // Walks up from the leaf and inserts at the front, giving a root-first list. It runs after the
    // change, so a re-parented middle leads through other instead of top.
    for (const Transform* t = &leaf; t; t = t->parent()) chain.insert(chain.begin(), t);
    for (const Transform* t : chain) {
      // The first copy gets a null parent and becomes a root; each later one hangs under the copy
      // before it.
      Transform& copy = Make("fresh", fresh);
      copy.SetLocalPosition(t->localPosition());
      copy.SetLocalRotation(t->localRotation());
      copy.SetLocalScale(t->localScale());
      fresh = &copy;
    }
    EXPECT_TRUE(leaf.position() == fresh->position());
    EXPECT_TRUE(leaf.rotation() == fresh->rotation());
    EXPECT_TRUE(leaf.localToWorldMatrix() == fresh->localToWorldMatrix());
  }
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPose) {
  Transform& a = Make("a");
  a.SetPosition({5, 0, 0});
  a.SetRotation(Quaternion::Euler(0, 45, 0));
  Transform& keeps = Make("keeps");
  Transform& resets = Make("resets");
  keeps.SetPosition({1, 1, 1});
  resets.SetPosition({1, 1, 1});

  // True recomputes the local pose so the object stays put in the world. False keeps local (1, 1,
  // 1), which a's turn and offset then carry elsewhere.
  keeps.SetParent(&a, true);
  resets.SetParent(&a, false);
  EXPECT_TRUE(keeps.position() == Vector3(1, 1, 1));
  EXPECT_TRUE(keeps.rotation() == Quaternion::identity());
  EXPECT_TRUE(resets.localPosition() == Vector3(1, 1, 1));
  EXPECT_TRUE(resets.position() == a.TransformPoint({1, 1, 1}));
}

TEST_F(TransformTest, PointsRoundTripThroughScaledRotatedHierarchy) {
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
  root.SetPosition({3, -2, 7});
  root.SetRotation(Quaternion::Euler(10, 20, 30));
  // Unequal scale above a rotated child shears the combined space, so an inverse that only suits
  // uniform scale would fail the round trip.
  root.SetLocalScale({1, 2, 3});
  child.SetLocalPosition({1, 1, 1});
  child.SetLocalRotation(Quaternion::Euler(0, -60, 5));
  const Vector3 p(4, 5, 6);
  EXPECT_TRUE(child.InverseTransformPoint(child.TransformPoint(p)) == p);
  EXPECT_TRUE(child.InverseTransformVector(child.TransformVector(p)) == p);
  EXPECT_TRUE(child.InverseTransformDirection(child.TransformDirection(p)) == p);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
  Transform& root = Make("root");
  Transform& a = Make("a", &root);
  Transform& b = Make("b", &root);
  Transform& c = Make("c", &root);
  Make("lamp", &b);
  // The order becomes c, a, b. Moving b to index 0 below makes it b, c, a.
  c.SetAsFirstSibling();
  EXPECT_EQ(&root.GetChild(0), &c);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  b.SetSiblingIndex(0);
  EXPECT_EQ(b.GetSiblingIndex(), 0);
  EXPECT_EQ(root.Find("b/lamp")->gameObject().name(), "lamp");
  EXPECT_EQ(root.Find("a/lamp"), nullptr);
  EXPECT_EQ(root.Find("lamp"), nullptr) << "a bare name looks at direct children only";
  // Three children occupy indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(root.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  LogCapture log;
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
  // Accepting this would close a loop, and a walk up through parent() would never end. The call
  // must leave both links alone and log one line.
  root.SetParent(&child);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(child.parent(), &root);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisables) {
  auto& off = GameObject::Create("off");
  off.SetActive(false);
  auto& car = GameObject::Create("car");
  AddRecorder(car, "a");
  // Drops whatever adding the recorder wrote, leaving only the effects of re-parenting.
  journal.clear();
  car.transform().SetParent(&off.transform());
  EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
  // The car's own active flag was never touched, so leaving the inactive parent is enough to
  // enable it again.
  car.transform().SetParent(nullptr);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(TransformTest, LookAtAndRotateAround) {
  Transform& t = Make("t");
  t.LookAt(Vector3(0, 0, -5));
  EXPECT_TRUE(t.forward() == Vector3(0, 0, -1));
  t.SetPosition({1, 0, 0});
  t.RotateAround(Vector3::zero(), Vector3::up(), 90);
  // A 90 degree yaw about the origin takes +x to -z.
  EXPECT_TRUE(t.position() == Vector3(0, 0, -1));
}

}  // namespace
}  // namespace gw::testing
