/*
 * Checks the TransformExt helpers for resetting poses, finding components, listing and destroying
 * children and turning towards or away from a point. Each test builds its own small hierarchy,
 * calls the helper and compares world or local values, so a mix-up of the two spaces shows as a
 * wrong number. Destruction is judged in two steps, straight after the call and again after
 * NextFrame, because children go away only at the end of the frame. The shared journal gives the
 * order of their OnDestroy calls and is cleared after setup.
 */
#include "core/extensions/TransformExt.h"

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "platform/log/Debug.h"

namespace CoreTests {
namespace {

using gw::GameObject;
using gw::Quaternion;
using gw::Ref;
using gw::Transform;
using gw::Vector3;
using TessalyExtensionMethods::TransformExt;

class TransformExtTest : public CoreTest {
 protected:
  // A moved, turned and scaled parent, so world and local values differ everywhere below it.
  Transform& MakeParent() {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({1.f, 2.f, 3.f});
    parent.SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
    parent.SetLocalScale({2.f, 2.f, 2.f});
    return parent;
  }
  Transform& MakeChild(Transform& parent) {
    Transform& child = GameObject::Create("child").transform();
    child.SetParent(&parent, false);
    // The local pose is written after parenting, so it is measured against the parent. World
    // height, for example, becomes 2 + 2 * 1 = 4 and not 1.
    child.SetLocalPosition({1.f, 1.f, 1.f});
    child.SetLocalRotation(Quaternion::Euler(30.f, 0.f, 10.f));
    child.SetLocalScale({3.f, 3.f, 3.f});
    return child;
  }
};

TEST_F(TransformExtTest, ResetTransformZeroesTheWorldPoseAndTheLocalScale) {
  Transform& child = MakeChild(MakeParent());
  TransformExt::ResetTransform(child);
  EXPECT_EQ(child.position(), Vector3::zero());
  EXPECT_EQ(child.rotation(), Quaternion::identity());
  // Only the local scale is reset. Under a parent scaled by 2 the child still appears at twice its
  // size.
  EXPECT_EQ(child.localScale(), Vector3::one());
}

TEST_F(TransformExtTest, ResetLocalTransformZeroesTheLocalPose) {
  Transform& parent = MakeParent();
  Transform& child = MakeChild(parent);
  TransformExt::ResetLocalTransform(child);
  EXPECT_EQ(child.localPosition(), Vector3::zero());
  EXPECT_EQ(child.localRotation(), Quaternion::identity());
  EXPECT_EQ(child.localScale(), Vector3::one());
  // With a zero local position the child sits on the parent's origin, here (1, 2, 3).
  EXPECT_EQ(child.position(), parent.position());
}

TEST_F(TransformExtTest, HasComponentLooksAtTheTransformsObject) {
  Transform& noted = CreateNoted("noted").transform();
  Transform& bare = GameObject::Create("bare").transform();
  // CreateNoted supplies the recorder and plain Create does not, so the same query has to give
  // both answers from a transform alone.
  EXPECT_TRUE(TransformExt::HasComponent<LifecycleRecorder>(noted));
  EXPECT_FALSE(TransformExt::HasComponent<LifecycleRecorder>(bare));
}

TEST_F(TransformExtTest, GetAllChildrenListsDirectChildrenInOrder) {
  Transform& root = GameObject::Create("root").transform();
  EXPECT_TRUE(TransformExt::GetAllChildren(root).empty());
  Transform& a = CreateNoted("a", &root).transform();
  Transform& b = CreateNoted("b", &root).transform();
  CreateNoted("grandchild", &a);
  // Puts b before a, so the expected list follows sibling order and not creation order. The
  // grandchild must be absent from it.
  b.SetAsFirstSibling();
  EXPECT_EQ(TransformExt::GetAllChildren(root), (std::vector<Transform*>{&b, &a}));
}

TEST_F(TransformExtTest, DestroyChildrenWithoutChildrenDoesNothing) {
  gw::LogCapture log;
  Ref<GameObject> lonely = CreateNoted("lonely");
  // Drops the entries made during setup, so that the count below covers only the call and the
  // frame after it.
  journal.clear();
  TransformExt::DestroyChildren(lonely->transform());
  NextFrame();
  EXPECT_TRUE(lonely);
  EXPECT_FALSE(lonely->IsDestroyPending());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "lonely.OnDestroy"), 0);
}

TEST_F(TransformExtTest, DestroyChildrenRemovesEveryChildAtTheEndOfTheFrameLastFirst) {
  Ref<GameObject> root = CreateNoted("root");
  Ref<GameObject> a = CreateNoted("a", &root->transform());
  Ref<GameObject> b = CreateNoted("b", &root->transform());
  Ref<GameObject> c = CreateNoted("c", &root->transform());
  Ref<GameObject> grandchild = CreateNoted("grandchild", &a->transform());
  journal.clear();

  TransformExt::DestroyChildren(root->transform());
  EXPECT_EQ(root->transform().childCount(), 3) << "destroying waits for the end of the frame";
  NextFrame();
  EXPECT_TRUE(root);
  EXPECT_EQ(root->transform().childCount(), 0);
  // A Ref tests false once its object is destroyed, which lets the test ask about the objects
  // after they are gone.
  EXPECT_FALSE(a || b || c || grandchild);
  // Children go last to first, and an object's own children are told before the object itself,
  // hence grandchild ahead of a.
  EXPECT_EQ(gw::testing::EntriesEndingWith(journal, ".OnDestroy"),
            (Journal{"c.OnDestroy", "b.OnDestroy", "grandchild.OnDestroy", "a.OnDestroy"}));
}

TEST_F(TransformExtTest, LookRotationsWorkInWorldSpace) {
  // `self` sits under a turned parent at world (0, 0, 10); the target is straight ahead in world +z.
  Transform& parent = GameObject::Create("parent").transform();
  parent.SetPosition({0.f, 0.f, 10.f});
  parent.SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  Transform& self = GameObject::Create("self").transform();
  self.SetParent(&parent, false);
  GameObject& target = GameObject::Create("target");
  target.transform().SetPosition({0.f, 0.f, 20.f});

  const Vector3 ahead = Vector3::forward();
  EXPECT_EQ(TransformExt::GetLookAtRotation(self, target.transform()) * Vector3::forward(), ahead);
  // From (0, 0, 10) to (5, 0, 10) the direction is (5, 0, 0), which is world right. An answer in
  // local space would be off by the parent's quarter turn.
  EXPECT_EQ(TransformExt::GetLookAtRotation(self, Vector3{5.f, 0.f, 10.f}) * Vector3::forward(),
            Vector3::right());
  EXPECT_EQ(TransformExt::GetLookAwayFromRotation(self, target.transform()) * Vector3::forward(), -ahead);
  EXPECT_EQ(TransformExt::GetLookAwayFromRotation(self, Vector3{5.f, 0.f, 10.f}) * Vector3::forward(),
            -Vector3::right());

  TransformExt::LookTo(self, target);
  EXPECT_EQ(self.forward(), ahead);
  // Each call starts from the rotation the previous one left, and the result must not depend on
  // it.
  TransformExt::LookAwayFrom(self, target.transform());
  EXPECT_EQ(self.forward(), -ahead);
  TransformExt::LookAwayFrom(self, Vector3{5.f, 0.f, 10.f});
  EXPECT_EQ(self.forward(), -Vector3::right());
  EXPECT_EQ(self.position(), (Vector3{0.f, 0.f, 10.f})) << "turning never moves";
}

}  // namespace
}  // namespace CoreTests
