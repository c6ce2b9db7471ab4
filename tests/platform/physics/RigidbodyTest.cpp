/*
 * Steps the engine a known number of times and compares positions, velocities and rotations with
 * what the rules for forces, drag, constraints and contacts give. Many of the tests build unit
 * boxes with bodies through the fixture, set fields or add forces on the body and then run steps
 * of 0.02 s, so step counts convert directly into seconds. Two later tests turn kinematic bodies
 * with trigger colliders into solid dynamic ones, as happens when a moving object is knocked over.
 * The last test runs two separate engines and compares their final poses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"

namespace gw {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  // The body goes on the object that already carries the box, so that collider gives it its shape.
  // It stays dynamic until a test sets isKinematic.
  Rigidbody& Body(const std::string& name, Vector3 position, bool gravity = true) {
    BoxCollider& box = Box(name, position);
    auto& body = box.gameObject().AddComponent<Rigidbody>();
    body.useGravity = gravity;
    return body;
  }
  // The slab is 1 thick and centred at y = -0.5, which puts its surface at y = 0. It has no
  // Rigidbody, so falling bodies cannot move it.
  void Road() { Box("road", Vector3(0.f, -0.5f, 0.f), Vector3(40.f, 1.f, 40.f)); }
};

TEST_F(RigidbodyTest, ABoxDroppedOnTheRoadComesToRestOnIt) {
  Road();
  Rigidbody& crate = Body("crate", Vector3(0.f, 3.f, 0.f));
  // A turn about the vertical keeps a face flat to the road, so the resting centre is still half
  // an edge, 0.5, above it.
  crate.transform().SetEulerAngles(Vector3(0.f, 30.f, 0.f));
  Steps(25);
  EXPECT_LT(crate.transform().position().y, 2.f) << "falling";
  EXPECT_LT(crate.velocity().y, -1.f);
  // Five more seconds give the landing time to settle and the body time to fall asleep.
  Steps(250);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  EXPECT_LT(crate.velocity().magnitude(), 0.05f);
  EXPECT_TRUE(crate.IsSleeping());
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  Rigidbody& pusher = Body("pusher", Vector3(-3.f, 0.f, 0.f), false);
  pusher.isKinematic = true;
  Rigidbody& crate = Body("crate", Vector3(0.f, 0.f, 0.f), false);
  for (int i = 0; i < 50; ++i) {
    // At 0.1 per step, 50 steps carry the pusher from x = -3 to x = 2. Unit boxes touch at a
    // centre distance of 1, which puts the crate near x = 3 or beyond; the limit of 2.5 leaves
    // room for some overlap.
    pusher.transform().Translate(Vector3(0.1f, 0.f, 0.f));
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.f, 1e-4f) << "nothing pushes a kinematic body back";
  EXPECT_GT(crate.transform().position().x, 2.5f) << "pushed ahead of the pusher";
  pusher.AddForce(Vector3(100.f, 0.f, 0.f), ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(pusher.transform().position().x, 2.f, 1e-4f);
}

struct ModeCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, pushed with 10 on a body of mass 2
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModeTest, EachModeChangesTheVelocityByItsRule) {
  Rigidbody& body = Body("body", Vector3::zero(), false);
  // A mass other than 1 separates the modes that divide by it from those that do not. A push of 10
  // gives 0.1 for Force and 5 for Impulse, but 0.2 for Acceleration and 10 for VelocityChange.
  body.mass = 2.f;
  body.AddForce(Vector3(10.f, 0.f, 0.f), GetParam().mode);
  Steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
  // The position moves with the velocity already changed in this step: the Impulse case gives 5 ×
  // 0.02 = 0.1. Moving with the old velocity would leave the body at 0.
  EXPECT_NEAR(body.transform().position().x, GetParam().expectedSpeed * kStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, 10.f / 2.f * 0.02f},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, 10.f * 0.02f},
                                           ModeCase{"Impulse", ForceMode::Impulse, 10.f / 2.f},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 10.f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RigidbodyTest, DragSlowsABodyByAFixedShareEachStep) {
  Rigidbody& body = Body("body", Vector3::zero(), false);
  body.drag = 5.f;
  body.angularDrag = 20.f;
  body.SetVelocity(Vector3(10.f, 0.f, 0.f));
  body.SetAngularVelocity(Vector3(0.f, 3.f, 0.f));
  Steps(10);
  // Each step divides the velocity by 1 + drag × step. For a drag of 5 that is 1.1, so ten steps
  // leave 10 / 1.1^10, about 3.86. For an angular drag of 20 it is 1.4, which leaves about 0.10 of
  // the 3.
  EXPECT_NEAR(body.velocity().x, 10.f / std::pow(1.f + 5.f * kStep, 10.f), 1e-3f);
  EXPECT_NEAR(body.angularVelocity().y, 3.f / std::pow(1.f + 20.f * kStep, 10.f), 1e-3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeTheirAxes) {
  Road();
  Rigidbody& car = Body("car", Vector3(0.f, 2.f, 0.f));
  // Rotation about y stays free, so of the torque added below just the part about the vertical may
  // take effect.
  car.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                    RigidbodyConstraints::FreezeRotationZ;
  car.AddForce(Vector3(5.f, 5.f, 5.f), ForceMode::VelocityChange);
  car.AddTorque(Vector3(4.f, 4.f, 4.f), ForceMode::VelocityChange);
  Steps(10);
  const Vector3 p = car.transform().position();
  EXPECT_FLOAT_EQ(p.y, 2.f) << "no gravity, no lift";
  EXPECT_GT(p.x, 0.5f);
  EXPECT_GT(p.z, 0.5f);
  const Vector3 up = car.transform().up();
  EXPECT_NEAR(up.y, 1.f, 1e-4f) << "it only turns about the vertical axis";
  EXPECT_GT(Quaternion::Angle(car.transform().rotation(), Quaternion::identity()), 5.f);

  car.constraints = RigidbodyConstraints::FreezeAll;
  // One step runs with everything frozen before the reference position is taken, so the comparison
  // covers steps that began in that state.
  Steps(1);
  const Vector3 frozen = car.transform().position();
  Steps(5);
  EXPECT_EQ(car.transform().position(), frozen);
}

TEST_F(RigidbodyTest, AnExplosionPushesBodiesApartAndUp) {
  Rigidbody& left = Body("left", Vector3(-1.f, 0.f, 0.f), false);
  Rigidbody& right = Body("right", Vector3(1.5f, 0.f, 0.f), false);
  Rigidbody& far = Body("far", Vector3(10.f, 0.f, 0.f), false);
  for (Rigidbody* body : {&left, &right, &far}) {
    // The strength falls with the distance from the centre to the body's position: 1 out of 3
    // leaves 2/3 for the left body, 1.5 out of 3 leaves 1/2 for the right one. The upward modifier
    // of 1 tilts the push as if it came from 1 lower down, without changing that distance.
    body->AddExplosionForce(7.f, Vector3::zero(), 3.f, 1.f, ForceMode::Impulse);
  }
  Steps(1);
  EXPECT_LT(left.velocity().x, 0.f);
  EXPECT_GT(right.velocity().x, 0.f);
  EXPECT_GT(left.velocity().y, 0.f) << "the upward modifier lifts";
  EXPECT_GT(left.velocity().magnitude(), right.velocity().magnitude()) << "nearer, stronger";
  // Linear falloff: 7 × (1 - 1/3) along (-1, 1)/√2 for the left body.
  EXPECT_NEAR(left.velocity().magnitude(), 7.f * (2.f / 3.f), 1e-3f);
  EXPECT_EQ(far.velocity(), Vector3::zero()) << "outside the radius";
}

TEST_F(RigidbodyTest, ACarTurnedPhysicalMidStepIsKnockedAlongTheGround) {
  Road();
  // A queued car: its own trigger collider, a front detector trigger, moved by its transform.
  GameObject& car = Object("car", Vector3(0.f, 0.5f, 0.f));
  auto& shell = car.AddComponent<BoxCollider>();
  shell.isTrigger = true;
  GameObject& detector = Object("detector", Vector3(0.f, 0.5f, 0.8f));
  detector.transform().SetParent(&car.transform());
  auto& front = detector.AddComponent<BoxCollider>();
  front.isTrigger = true;
  Steps(1);

  auto& body = car.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationZ;
  shell.isTrigger = false;
  body.drag = 5.f;
  body.angularDrag = 20.f;
  front.SetEnabled(false);
  // This has to come before the explosion, because a kinematic body takes no push.
  body.isKinematic = false;
  // The centre lies at the car's height but at smaller x and z, so the push points towards +x and
  // +z. The frozen y position cancels the lift from the upward modifier.
  body.AddExplosionForce(7.f, Vector3(-0.5f, 0.5f, -0.5f), 1.5f, 1.f);
  Steps(5);
  const Vector3 p = car.transform().position();
  EXPECT_GT(p.x, 0.f);
  EXPECT_GT(p.z, 0.f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  // Drag alone divides the speed by 1.1 in each of these 200 steps, so very little of it can
  // remain.
  Steps(200);
  EXPECT_LT(body.velocity().magnitude(), 0.01f) << "drag brings it to rest";
  EXPECT_FLOAT_EQ(car.transform().position().y, 0.5f);
}

TEST_F(RigidbodyTest, RagDollLimbsFallOntoTheRoadAndStayThere) {
  Road();
  GameObject& hips = Object("hips", Vector3(0.f, 1.f, 0.f));
  auto& hipsShape = hips.AddComponent<CapsuleCollider>();
  hipsShape.radius = 0.15f;
  hipsShape.height = 0.6f;
  GameObject& leg = Object("leg", Vector3(0.f, 0.5f, 0.f));
  leg.transform().SetParent(&hips.transform());
  auto& legShape = leg.AddComponent<CapsuleCollider>();
  legShape.radius = 0.1f;
  legShape.height = 0.6f;
  legShape.center = Vector3(0.f, -0.1f, 0.f);  // its pivot is the hip joint, the shape hangs below it
  std::vector<Rigidbody*> limbs;
  for (GameObject* part : {&hips, &leg}) {
    part->GetComponent<Collider>()->isTrigger = true;
    // Each limb gets a body of its own, although the leg is a child of the hips, and no joint is
    // added between them.
    auto& body = part->AddComponent<Rigidbody>();
    body.isKinematic = true;
    limbs.push_back(&body);
  }
  Steps(10);
  EXPECT_EQ(hips.transform().position(), Vector3(0.f, 1.f, 0.f)) << "kinematic while walking";

  for (GameObject* part : {&hips, &leg}) {
    // Triggers get no contact response, so a limb left as one would fall through the road once it
    // is dynamic.
    part->GetComponent<Collider>()->isTrigger = false;
    auto* body = part->GetComponent<Rigidbody>();
    body->isKinematic = false;
    body->AddForce(Vector3(10.f, 100.f, 0.f));
  }
  Steps(5);
  EXPECT_GT(hips.transform().position().y, 1.f) << "flung up";
  Steps(400);
  for (Collider* limb : {static_cast<Collider*>(&hipsShape), static_cast<Collider*>(&legShape)}) {
    // The lowest point is checked because the height of a capsule's centre depends on how it came
    // to lie. The slack of 0.05 below y = 0 allows for slight sinking into the road.
    const Bounds b = limb->bounds();
    EXPECT_GT(b.min().y, -0.05f) << limb->name() << " stays on the road";
    EXPECT_LT(b.min().y, 0.1f) << limb->name() << " lies on it";
    EXPECT_GT(b.center.x, 0.f) << limb->name() << " flung forward";
  }
  for (Rigidbody* body : limbs) EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

TEST(RigidbodyRunTest, RunsRepeatExactly) {
  // Each call builds its own engine and destroys it on return, so the poses are copied out as
  // plain floats first.
  auto run = [] {
    Engine engine;
    GameObject& road = engine.world().CreateObject("road");
    // This road stays at the origin, so its surface is at y = 0.5.
    road.AddComponent<BoxCollider>().size = Vector3(20.f, 1.f, 20.f);
    std::vector<Transform*> crates;
    for (int i = 0; i < 6; ++i) {
      GameObject& crate = engine.world().CreateObject("crate");
      // Each crate starts further along x, higher and more tilted than the one before; for i = 2
      // that is (0.6, 3.2, 0) with 20 degrees about x.
      crate.transform().SetPosition(
          Vector3(0.3f * static_cast<float>(i), 1.f + 1.1f * static_cast<float>(i), 0.f));
      crate.transform().SetEulerAngles(Vector3(10.f * static_cast<float>(i), 0.f, 5.f));
      crate.AddComponent<BoxCollider>();
      crate.AddComponent<Rigidbody>();
      crates.push_back(&crate.transform());
    }
    engine.Run(120, 1.f / 60.f);
    std::vector<float> poses;
    for (Transform* t : crates) {
      const Vector3 p = t->position();
      const Quaternion q = t->rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
  };
  // Six crates with seven values each give 42 floats per run, compared without tolerance, so a
  // single different rounding in a final pose fails the test.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace gw
