/*
 * Keeps the link between physics components and the Bullet world held in `impl_`, and runs the
 * fixed step. Registering gives a component a record plus pointers to that record and this world;
 * unregistering takes both back, so a null `world_` means the component is free to join. Component
 * changes mostly just mark state, which a later sync pushes into Bullet. A step then simulates,
 * writes poses back and compares trigger pairs before any callback runs.
 */
#include "platform/physics/PhysicsWorld.h"

#include <stdexcept>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace gw {
namespace {
// Worlds nest through `previous_`: create A, then B, and B is current; destroying B makes A
// current again.
PhysicsWorld* g_current = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()), previous_(g_current) {
  g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world, so their pointers are cleared before the records are freed;
  // otherwise Register would see a stale `world_` and return early.
  for (auto& record : impl_->colliders) {
    record->collider->world_ = nullptr;
    record->collider->record_ = nullptr;
  }
  for (auto& record : impl_->bodies) {
    record->rigidbody->world_ = nullptr;
    record->rigidbody->record_ = nullptr;
  }
  impl_->DetachAll();
  if (g_current == this) g_current = previous_;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (!g_current) throw std::logic_error("no PhysicsWorld is current");
  return *g_current;
}

bool PhysicsWorld::HasCurrent() {
  return g_current != nullptr;
}

void PhysicsWorld::OnFixedStep() {
  Step(Time::fixedDeltaTime());
}

void PhysicsWorld::Step(float deltaSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(deltaSeconds > 0.f)) return;
  impl_->stepSeconds = deltaSeconds;
  impl_->Sync(true);
  impl_->ApplyDrag();
  // The dispatcher fills this list during the simulation below, so results of the previous step
  // must go first.
  impl_->dispatcher.overlaps.clear();
  // Zero substeps makes Bullet advance once by exactly `deltaSeconds`, with no accumulation or
  // interpolation.
  impl_->world.stepSimulation(deltaSeconds, 0, deltaSeconds);
  impl_->WriteBack();
  impl_->UpdatePairs();
  impl_->DeliverEvents();
}

void PhysicsWorld::ReleaseDestroyed() {
  std::vector<TriggerEvent> exits;
  impl_->EndDestroyedPairs(exits);
  impl_->Deliver(exits);
}

void PhysicsWorld::SyncTransforms() {
  impl_->Sync(true);
}

Vector3 PhysicsWorld::gravity() const {
  return FromBullet(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& value) {
  impl_->world.setGravity(ToBullet(value));
}

int PhysicsWorld::colliderCount() const {
  int count = 0;
  // Records stay listed while unplaced, so three records with one at `Placement::None` count as 2.
  for (const auto& record : impl_->colliders) count += record->placement != Placement::None ? 1 : 0;
  return count;
}

int PhysicsWorld::bodyCount() const {
  return static_cast<int>(impl_->bodies.size());
}

int PhysicsWorld::triggerPairCount() const {
  return static_cast<int>(impl_->pairs.size());
}

int PhysicsWorld::broadphasePairCount() const {
  return impl_->broadphase.getOverlappingPairCache()->getNumOverlappingPairs();
}

// ---------------------------------------------------------------- components

void PhysicsWorld::Register(Collider& collider) {
  if (collider.world_) return;
  collider.record_ = &impl_->AddCollider(collider);
  collider.world_ = this;
}

void PhysicsWorld::Unregister(Collider& collider, bool destroying) {
  if (collider.world_ != this || !collider.record_) return;
  std::vector<TriggerEvent> exits;
  impl_->RemoveCollider(*collider.record_, exits);
  collider.world_ = nullptr;
  collider.record_ = nullptr;
  // Destroy() takes a collider out of its pairs before it goes (next step or ReleaseDestroyed); objects
  // destroyed without that notice (scene unloads, DestroyImmediate) end their pairs silently.
  if (destroying) return;
  // Queued rather than delivered here, so no callback runs in the middle of an unregister.
  for (TriggerEvent& exit : exits) impl_->pendingExits.push_back(std::move(exit));
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.world_) return;
  BodyRecord& record = impl_->AddBody(body);
  record.startVelocity = body.velocity_;
  record.startAngularVelocity = body.angularVelocity_;
  body.record_ = &record;
  body.world_ = this;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (body.world_ != this || !body.record_) return;
  BodyRecord& record = *body.record_;
  // The velocities must be read before RemoveBody; the component keeps them, and Register hands
  // them back as start velocities. Kinematic or not yet created bodies leave the stored values
  // untouched.
  if (record.body && !record.settings.kinematic) {
    body.velocity_ = FromBullet(record.body->getLinearVelocity());
    body.angularVelocity_ = FromBullet(record.body->getAngularVelocity());
  }
  impl_->RemoveBody(record);
  body.world_ = nullptr;
  body.record_ = nullptr;
}

void PhysicsWorld::ColliderChanged() {
  impl_->dirty = true;
}

btRigidBody* PhysicsWorld::PrepareBody(const Rigidbody& body) {
  if (body.world_ != this || !body.record_) return nullptr;
  return &impl_->PrepareBody(*body.record_);
}

BodyRecord* PhysicsWorld::RecordOf(const Rigidbody& body) {
  return body.record_;
}

}  // namespace gw
