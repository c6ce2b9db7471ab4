// A rigid body: puts its object (and the solid colliders on it and on its children without a body of
// their own) under the physics step. A dynamic body falls, collides, comes to rest, and writes its pose
// back to the transform after every step; a kinematic body is moved by its transform and pushes dynamic
// bodies without being pushed. Velocities are world-space; angular velocity is in radians per second.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

class btRigidBody;

namespace gw {

class PhysicsWorld;
struct BodyRecord;

class Rigidbody final : public Component {
 public:
  static void Fields(FieldList<Rigidbody>& f) {
    f.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("constraints", &Rigidbody::constraints);
  }

  float mass = 1.f;
  float drag = 0.f;           // each step keeps 1 / (1 + drag × dt) of the velocity
  float angularDrag = 0.05f;  // the same for the angular velocity
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  Vector3 velocity() const;
  void SetVelocity(const Vector3& value);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& radiansPerSecond);

  // Forces and torques do nothing to a kinematic body; they wake a sleeping one.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  // A push away from `explosionPosition`, falling off linearly to nothing at `explosionRadius` (a radius
  // of 0 pushes with the full force at any distance). `upwardsModifier` lowers the apparent centre by that
  // much, so the push also lifts the body.
  void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

  // Moves the body to a pose at the next step (a kinematic body sweeps there and pushes what it meets).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 private:
  friend class PhysicsWorld;

  void OnHierarchyActivation(bool active) override;
  void OnComponentDestroy() override;
  // The Bullet body of a dynamic body in a world, brought up to date; null otherwise.
  btRigidBody* simulated() const;

  PhysicsWorld* world_ = nullptr;  // the world it is registered with, while its object is active
  BodyRecord* record_ = nullptr;
  // Kept while the body is in no world, and handed over when it joins one.
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace gw
