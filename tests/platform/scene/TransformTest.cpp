#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

class TransformTest : public SceneTest {
 protected:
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

  EXPECT_TRUE(child.position() == Vector3(12, 0, 0));
  EXPECT_TRUE(child.forward() == Vector3(1, 0, 0));
  EXPECT_TRUE(child.lossyScale() == Vector3(2, 2, 2));

  root.SetLocalPosition({0, 0, 0});  // moving the parent moves the cached child
  EXPECT_TRUE(child.position() == Vector3(2, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPose) {
  Transform& a = Make("a");
  a.SetPosition({5, 0, 0});
  a.SetRotation(Quaternion::Euler(0, 45, 0));
  Transform& keeps = Make("keeps");
  Transform& resets = Make("resets");
  keeps.SetPosition({1, 1, 1});
  resets.SetPosition({1, 1, 1});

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
  c.SetAsFirstSibling();
  EXPECT_EQ(&root.GetChild(0), &c);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  b.SetSiblingIndex(0);
  EXPECT_EQ(b.GetSiblingIndex(), 0);
  EXPECT_EQ(root.Find("b/lamp")->gameObject().name(), "lamp");
  EXPECT_EQ(root.Find("a/lamp"), nullptr);
  EXPECT_EQ(root.Find("lamp"), nullptr) << "a bare name looks at direct children only";
  EXPECT_THROW(root.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  LogCapture log;
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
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
  journal.clear();
  car.transform().SetParent(&off.transform());
  EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
  car.transform().SetParent(nullptr);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(TransformTest, LookAtAndRotateAround) {
  Transform& t = Make("t");
  t.LookAt(Vector3(0, 0, -5));
  EXPECT_TRUE(t.forward() == Vector3(0, 0, -1));
  t.SetPosition({1, 0, 0});
  t.RotateAround(Vector3::zero(), Vector3::up(), 90);
  EXPECT_TRUE(t.position() == Vector3(0, 0, -1));
}

}  // namespace
}  // namespace gw::testing
