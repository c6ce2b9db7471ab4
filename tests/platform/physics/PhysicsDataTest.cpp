/*
 * Loads a car template from the fixture folder, copies it into the engine's world and checks that
 * the copy holds the expected collider and body values. It then casts rays at the copy, which ties
 * the loaded data to the results of the physics queries. The fixture registers the physics
 * component types before the test body loads anything.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/World.h"

namespace gw {
namespace {

class PhysicsDataTest : public PhysicsTest {
 protected:
  // The engine and the asset database are built before this body runs, so registration follows
  // both but still precedes the template load.
  PhysicsDataTest() { RegisterPhysicsTypes(); }
  AssetDatabase assets{GW_PHYSICS_FIXTURES};
};

TEST_F(PhysicsDataTest, TemplatesCarryCollidersAndBodiesIntoTheirCopies) {
  RegisterPhysicsTypes();  // twice is fine
  EXPECT_EQ(FindComponentType("Rigidbody"), &ComponentType::Of<Rigidbody>());
  GameObject& car =
      Instantiate(assets.LoadTemplate("templates/car.json"), Vector3(0.f, 0.f, 5.f), Quaternion::identity());
  auto* body = car.GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FLOAT_EQ(body->drag, 5.f);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  const auto* shell = car.GetComponent<BoxCollider>();
  EXPECT_EQ(shell->size, Vector3(1.f, 1.f, 2.f));
  EXPECT_EQ(shell->center, Vector3(0.f, 0.5f, 0.f));
  GameObject& detector = car.transform().GetChild(0).gameObject();
  auto* front = detector.GetComponent<BoxCollider>();
  EXPECT_TRUE(front->isTrigger);
  EXPECT_FALSE(front->enabled());
  EXPECT_FLOAT_EQ(detector.GetComponent<SphereCollider>()->radius, 0.25f);
  EXPECT_EQ(detector.GetComponent<CapsuleCollider>()->direction, 2);

  // The disabled detector is not there for rays; the enabled shapes are.
  RaycastHit hit;
  // The copy stands at z = 5. The ray starts at z = 10 and runs back at y = 0.5, the height of the
  // shell's centre, meeting the cap at z = 6.7.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0.f, 0.5f, 10.f), Vector3::back()), hit));
  EXPECT_EQ(hit.collider, detector.GetComponent<CapsuleCollider>()) << "its front cap is the first thing met";
  EXPECT_NEAR(hit.distance, 10.f - 6.7f, 1e-4f);
  // The collider sits on the child and the body on its parent, so the hit must report the body
  // further up the hierarchy.
  EXPECT_EQ(hit.rigidbody(), body);
  front->SetEnabled(true);
  const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray(Vector3(0.f, 0.5f, 10.f), Vector3::back()));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider, detector.GetComponent<CapsuleCollider>());
  EXPECT_EQ(hits[1].collider, detector.GetComponent<SphereCollider>());
  EXPECT_EQ(hits[2].collider, front);
  EXPECT_EQ(hits[3].collider, shell);
  // The shell is 2 long around z = 5, so its front face at z = 6 is 0.38 ahead of this start.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0.f, 0.5f, 6.38f), Vector3::back()), hit));
  EXPECT_EQ(hit.collider, shell) << "the ray starts inside the detector's shapes";
  EXPECT_EQ(physics.colliderCount(), 4);
  EXPECT_EQ(physics.bodyCount(), 1);
}

}  // namespace
}  // namespace gw
