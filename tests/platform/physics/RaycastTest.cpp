/*
 * Checks ray, line and overlap queries against colliders placed at known spots, so that the
 * expected distances can be worked out by hand. The tests put objects into the fixture's engine
 * and then ask the static Physics functions without running a step, so the answers must come from
 * the transforms as they stand at the call. A parameterized suite runs the same checks over boxes,
 * spheres and capsules. Result lists are turned into object names in their given order, which lets
 * one matcher check both content and order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestSupport.h"
#include "platform/data/LayerNames.h"
#include "platform/physics/LayerMask.h"

namespace gw {
namespace {

using ::testing::ElementsAre;

class RaycastTest : public PhysicsTest {
 protected:
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
    return names;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->name());
    return names;
  }
};

struct ShapeCase {
  const char* name;
  int kind;  // 0 box, 1 sphere, 2 capsule lying along x
  Vector3 origin;
  Vector3 direction;
  float distance;
  Vector3 normal;
};

class RaycastShapeTest : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  // The shapes keep their default size and are doubled by the object's scale, so they reach 1 from
  // the centre, except along x for the capsule, which reaches 2.
  Collider& Make(const ShapeCase& c, const std::string& name, Vector3 position) {
    GameObject& go = Object(name, position);
    go.transform().SetLocalScale(Vector3(2.f, 2.f, 2.f));
    if (c.kind == 0) return go.AddComponent<BoxCollider>();     // 2 x 2 x 2
    if (c.kind == 1) return go.AddComponent<SphereCollider>();  // radius 1
    auto& capsule = go.AddComponent<CapsuleCollider>();         // radius 1, caps centred at x = -1 and 1
    capsule.direction = 0;
    return capsule;
  }
};

TEST_P(RaycastShapeTest, HitsReportWhereTheRayEnters) {
  const ShapeCase& c = GetParam();
  Collider& target = Make(c, "target", Vector3(0.f, 0.f, 10.f));
  target.center = Vector3(0.f, 0.f, -0.5f);  // scaled with the object: the shape sits 1 unit nearer
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(c.origin, c.direction), hit));
  EXPECT_EQ(hit.collider, &target);
  EXPECT_EQ(hit.transform, &target.transform());
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  EXPECT_EQ(hit.point, c.origin + c.direction.normalized() * c.distance);
  EXPECT_EQ(hit.normal, c.normal);
  // The reach ends 0.01 short of the surface, so the hit that was just found must be lost.
  EXPECT_FALSE(Physics::Raycast(Ray(c.origin, c.direction), hit, c.distance - 0.01f)) << "beyond the reach";
}

TEST_P(RaycastShapeTest, ARayStartingInsideMissesThatColliderButNotTheNext) {
  const ShapeCase& c = GetParam();
  Collider& near = Make(c, "near", Vector3::zero());
  Collider& far = Make(c, "far", Vector3(0.f, 0.f, 10.f));
  RaycastHit hit;
  // The start at z = 0.5 lies within the near shape, which extends to z = 1, so the far one at z =
  // 10 is the first hit.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0.f, 0.f, 0.5f), Vector3::forward()), hit));
  EXPECT_EQ(hit.collider, &far);
  EXPECT_THAT(Names(Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()))), ElementsAre("far"));
  // The collider's own query follows the same rule as the world-wide one.
  EXPECT_FALSE(near.Raycast(Ray(Vector3::zero(), Vector3::forward()), hit, 100.f));
}

// The shape's centre is at z = 9 and it reaches 1 from there, so its near side is at z = 8 and its
// top at y = 1: a ray coming down from y = 5 travels 4. The capsule ends at x = -2, so a ray from
// x = -7 travels 5. At x = 0.8 a ray is still between the cap centres, meets the straight side and
// gets a normal that points exactly back.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapeTest,
    ::testing::Values(
        ShapeCase{"BoxFace", 0, Vector3::zero(), Vector3::forward(), 8.f, Vector3::back()},
        ShapeCase{"BoxFromAbove", 0, Vector3(0.5f, 5.f, 9.f), Vector3::down(), 4.f, Vector3::up()},
        ShapeCase{"SphereFront", 1, Vector3::zero(), Vector3::forward(), 8.f, Vector3::back()},
        ShapeCase{"SphereSide", 1, Vector3(-5.f, 0.f, 9.f), Vector3::right(), 4.f, Vector3::left()},
        ShapeCase{"CapsuleSide", 2, Vector3(0.8f, 0.f, 0.f), Vector3::forward(), 8.f, Vector3::back()},
        ShapeCase{"CapsuleCap", 2, Vector3(-7.f, 0.f, 9.f), Vector3::right(), 5.f, Vector3::left()}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaycastTest, RaysHitTriggersUnlessToldNotTo) {
  Box("zone", Vector3(0.f, 0.f, 5.f), Vector3::one(), true);
  Box("wall", Vector3(0.f, 0.f, 10.f));
  const Ray ray(Vector3::zero(), Vector3::forward());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->name(), "zone");
  ASSERT_TRUE(
      Physics::Raycast(ray, hit, Physics::kInfinity, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "wall");
  // This changes the default for queries that pass no trigger option. The last call shows that an
  // explicit Collide still overrides it.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("wall"));
  EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::kAllLayers,
                                        QueryTriggerInteraction::Collide)),
              ElementsAre("zone", "wall"));
}

TEST_F(RaycastTest, RaycastAllReturnsEveryHitNearestFirst) {
  // Joined far to near, so the order comes from the sort.
  for (int i = 5; i >= 1; --i) Box("box" + std::to_string(i), Vector3(0.f, 0.f, 2.f * static_cast<float>(i)));
  Box("aside", Vector3(3.f, 0.f, 4.f));
  // The near faces lie at z = 1.5, 3.5, 5.5, 7.5 and 9.5, so a reach of 9 leaves out box5. The box
  // at x = 3 begins at x = 2.5 and stays off the ray.
  const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()), 9.f);
  EXPECT_THAT(Names(hits), ElementsAre("box1", "box2", "box3", "box4"));
  EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  }));
  RaycastHit hit;
  // The line runs backwards from the gap in front of box5, so the first face it meets is the far
  // one of box4 at z = 8.5.
  EXPECT_TRUE(Physics::Linecast(Vector3(0.f, 0.f, 9.f), Vector3(0.f, 0.f, 0.f), hit));
  EXPECT_EQ(hit.collider->name(), "box4");
  // box1 ends at z = 2.5 and box2 begins at z = 3.5, so this segment lies wholly between them.
  EXPECT_FALSE(Physics::Linecast(Vector3(0.f, 0.f, 3.f), Vector3(0.f, 0.f, 3.4f)));
}

TEST_F(RaycastTest, LayerMasksChooseWhatIsHit) {
  LayerNames::Set(8, "Vehicle");
  BoxCollider& car = Box("car", Vector3(0.f, 0.f, 4.f));
  car.gameObject().SetLayer(LayerMask::NameToLayer("Vehicle"));
  BoxCollider& ignored = Box("ignored", Vector3(0.f, 0.f, 2.f));
  ignored.gameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  Box("wall", Vector3(0.f, 0.f, 6.f));
  const Ray ray(Vector3::zero(), Vector3::forward());
  RaycastHit hit;

  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, LayerMask::GetMask({"Default"})));
  EXPECT_EQ(hit.collider->name(), "wall");
  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::kDefaultRaycastLayers));
  EXPECT_EQ(hit.collider->name(), "car");
  // A name that belongs to no layer adds no bit to the mask, so the result is the same as for the
  // known name alone.
  EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::kInfinity, LayerMask::GetMask({"Vehicle", "Nowhere"}))),
              ElementsAre("car"));
  // Without a mask the query also sees the Ignore Raycast layer, unlike the call with
  // kDefaultRaycastLayers above.
  EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("ignored", "car", "wall"));
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  // A mask of 0 selects no layer, so even a ray that crosses three boxes finds nothing.
  EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, 0));
  LayerNames::Set(8, "");
}

TEST_F(RaycastTest, QueriesSeeTransformsAsTheyAreNow) {
  GameObject& lane = Object("lane");
  BoxCollider& car = Box("car", Vector3(0.f, 0.f, 4.f));
  car.transform().SetParent(&lane.transform());
  const Ray ray(Vector3(0.f, 0.f, 0.f), Vector3::forward());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);

  lane.transform().SetPosition(Vector3(0.f, 0.f, 2.f));  // no step in between
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-5f);
  // The parent's scale stretches the child's offset as well as its size: the centre is at 2 + 2 ×
  // 4 = 10 and the length is 2.
  lane.transform().SetLocalScale(Vector3(1.f, 1.f, 2.f));  // the car now spans z 9..11
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_NEAR(hit.distance, 9.f, 1e-5f);
  lane.transform().SetPosition(Vector3(5.f, 0.f, 0.f));
  EXPECT_FALSE(Physics::Raycast(ray, hit));
  // The lane is back at z = 0 but still scaled, so the car's centre lies at 2 × 4 = 8.
  EXPECT_EQ(car.bounds().center, Vector3(5.f, 0.f, 8.f));
  EXPECT_EQ(car.bounds().size(), Vector3(1.f, 1.f, 2.f));
}

TEST_F(RaycastTest, OverlapQueriesFindWhatTouchesTheVolume) {
  LayerNames::Set(9, "Props");
  Box("crate", Vector3(2.f, 0.f, 0.f));
  Sphere("ball", Vector3(-2.f, 0.f, 0.f), 0.5f, true);
  GameObject& post = Object("post", Vector3(0.f, 0.f, 2.f));
  post.AddComponent<CapsuleCollider>();
  post.SetLayer(9);
  Box("far", Vector3(10.f, 0.f, 0.f));

  // The crate, the ball and the post each have their nearest surface 1.5 from the origin, which is
  // why a radius of 1.6 finds all three and 1.4 finds none.
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1.6f)), ElementsAre("crate", "ball", "post"))
      << "in the order they joined";
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1.6f, ~LayerMask::GetMask({"Props"}),
                                           QueryTriggerInteraction::Ignore)),
              ElementsAre("crate"));
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1.4f)), ::testing::IsEmpty());

  // The size is given as half extents: 1.4 stops short of the crate's face at x = 1.5, while 1.6
  // passes it.
  EXPECT_FALSE(Physics::CheckBox(Vector3::zero(), Vector3(1.4f, 0.2f, 0.2f)));
  EXPECT_TRUE(Physics::CheckBox(Vector3::zero(), Vector3(1.6f, 0.2f, 0.2f)));
  // A long thin box turned 90 degrees reaches the post instead of the crate.
  const Quaternion turned = Quaternion::Euler(0.f, 90.f, 0.f);
  EXPECT_TRUE(
      Physics::CheckBox(Vector3::zero(), Vector3(1.6f, 0.2f, 0.2f), turned, LayerMask::GetMask({"Props"})));
  // Once turned, the box reaches 1.6 along z but just 0.2 along x, so the crate and the ball, both
  // 1.5 away in x, drop out.
  EXPECT_THAT(Names(Physics::OverlapBox(Vector3::zero(), Vector3(1.6f, 0.2f, 0.2f), turned)),
              ElementsAre("post"));
  LayerNames::Set(9, "");
}

}  // namespace
}  // namespace gw
