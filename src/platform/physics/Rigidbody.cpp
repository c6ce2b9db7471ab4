/*
 * Applies velocities, forces, torques and sleep requests to the Bullet body behind a component.
 * Changes that need a dynamic body go through simulated(), which is null outside a world or when
 * kinematic, so Bullet is then left untouched. Pose moves take another path and only write the
 * transform. Registration with a world follows the object's activation, and the velocity fields
 * answer when there is no Bullet body to ask.
 */
#include "platform/physics/Rigidbody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace gw {
namespace {

// Bullet stores the inverse mass, with 0 for a body that forces cannot move; that case gives 0
// here instead of a division by zero. An inverse of 0.25 gives a mass of 4.
btScalar MassOf(const btRigidBody& body) {
  return body.getInvMass() > 0.f ? 1.f / body.getInvMass() : 0.f;
}

}  // namespace

btRigidBody* Rigidbody::simulated() const {
  if (!world_ || isKinematic) return nullptr;
  return world_->PrepareBody(*this);
}

// Does not go through simulated(), so a kinematic body in a world also reports Bullet's velocity,
// not the stored field.
Vector3 Rigidbody::velocity() const {
  if (btRigidBody* body = world_ ? world_->PrepareBody(*this) : nullptr)
    return FromBullet(body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
  velocity_ = value;
  if (btRigidBody* body = simulated()) {
    // Bullet's setter does not apply the linear factor, so it is multiplied in here: with a factor
    // of (1, 0, 1), a value of (3, 4, 0) becomes (3, 0, 0). The field keeps the full vector.
    body->setLinearVelocity(ToBullet(value) * body->getLinearFactor());
    body->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* body = world_ ? world_->PrepareBody(*this) : nullptr)
    return FromBullet(body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (btRigidBody* body = simulated()) {
    body->setAngularVelocity(ToBullet(radiansPerSecond) * body->getAngularFactor());
    body->activate(true);
  }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* body = simulated();
  if (!body) return;
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels that: 5 on a mass of 2
      // goes in as 10 and accelerates the body by 5.
      body->applyCentralForce(f * MassOf(*body));
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* body = simulated();
  if (!body) return;
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    // Whatever the inertia: the angular velocity changes by the vector (over one step, for Acceleration).
    case ForceMode::Acceleration:
      body->setAngularVelocity(body->getAngularVelocity() +
                               t * body->getAngularFactor() * Time::fixedDeltaTime());
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  btRigidBody* body = simulated();
  if (!body) return;
  // Bullet wants the lever arm from the centre of mass, in world axes, not a world position. A
  // force applied at the centre has a zero offset and adds no spin.
  const btVector3 offset = ToBullet(position) - body->getCenterOfMassPosition();
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyForce(f, offset);
      break;
    case ForceMode::Acceleration:
      body->applyForce(f * MassOf(*body), offset);
      break;
    case ForceMode::Impulse:
      body->applyImpulse(f, offset);
      break;
    case ForceMode::VelocityChange:
      body->applyImpulse(f * MassOf(*body), offset);
      break;
  }
  body->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
  btRigidBody* body = simulated();
  if (!body) return;
  const Vector3 centerOfMass = FromBullet(body->getCenterOfMassPosition());
  const float distance = Vector3::Distance(centerOfMass, explosionPosition);
  if (explosionRadius > 0.f && distance >= explosionRadius) return;
  // With radius 10 and distance 4, 0.6 of the force is left. The return above keeps this over 0,
  // and a radius of 0 or less skips the division. The distance is to the true centre, not the
  // lowered one.
  const float falloff = explosionRadius > 0.f ? 1.f - distance / explosionRadius : 1.f;
  // Lowering the centre tilts the push upwards.
  Vector3 direction = centerOfMass - (explosionPosition - Vector3(0.f, upwardsModifier, 0.f));
  // A body exactly at the lowered centre has no direction to normalise, so it is pushed straight
  // up.
  direction = direction.sqrMagnitude() > 0.f ? direction.normalized() : Vector3::up();
  AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = simulated();
  return body && !body->isActive();
}

void Rigidbody::Sleep() {
  btRigidBody* body = simulated();
  if (!body) return;
  // Cleared so that the body does not resume its old motion on waking.
  body->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  body->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
  body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = simulated()) body->activate(true);
}

void Rigidbody::OnHierarchyActivation(bool active) {
  if (!active) {
    if (world_) world_->Unregister(*this);
    return;
  }
  if (!world_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Register(*this);
}

void Rigidbody::OnComponentDestroy() {
  if (world_) world_->Unregister(*this);
}

}  // namespace gw
