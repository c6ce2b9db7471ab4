/*
 * Carries the state of transforms, colliders and rigid bodies into Bullet, and the simulated poses
 * back out. Sync settles which body each collider belongs to, then updates the colliders, then the
 * bodies; each stage relies on the one before. Records remember the matrix, shape and settings
 * last pushed, and comparing against them keeps unchanged objects cheap. A body's solid colliders
 * form one compound shape centred on its centre of mass, while triggers and colliders without a
 * body get their own collision objects. After a step, WriteBack updates the remembered matrices
 * too, so the simulation's own movement is not taken for a change from outside.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace gw {
namespace {

// A distance in world units; Near compares squares with it to save a square root.
constexpr float kPoseTolerance = 1e-5f;
constexpr float kBoxMargin = 0.04f;
// Bullet takes a mass of zero to mean an immovable body, so dynamic bodies are kept above it.
constexpr float kMinMass = 1e-4f;
constexpr float kRollingResistance = 0.01f;

// Compares bytes, so 0 and -0 differ, which costs one needless update at most, while an unchanged
// NaN matches itself and does not force an update at every sync.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// Compares by value: 0 equals -0, and a NaN does not match even itself.
bool SameBits(const Vector3& a, const Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Position and rotation are left out on purpose: a collider that only moved can keep its Bullet
// shape.
bool SameSize(const WorldShape& a, const WorldShape& b) {
  return a.kind == b.kind && SameBits(a.halfExtents, b.halfExtents) && a.radius == b.radius &&
         a.halfSegment == b.halfSegment && a.axis == b.axis;
}

bool Participates(const Collider& collider) {
  const GameObject& go = collider.gameObject();
  return collider.enabled() && go.activeInHierarchy() && !collider.IsDestroyPending() &&
         !go.IsDestroyPending();
}

// Weights the colliders in a body's centre of mass. A capsule is a cylinder plus two caps that
// make one sphere: with radius 0.5 and half segment 0.5 that is 0.785 + 0.524 = 1.309.
float Volume(const WorldShape& s) {
  constexpr float kPi = 3.14159265f;
  switch (s.kind) {
    case ColliderShapeKind::Box:
      return 8.f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ColliderShapeKind::Sphere:
      return 4.f / 3.f * kPi * s.radius * s.radius * s.radius;
    case ColliderShapeKind::Capsule:
      return kPi * s.radius * s.radius * (2.f * s.halfSegment + 4.f / 3.f * s.radius);
  }
  return 0.f;
}

// Filled by position, so the order here must follow the order of the fields in BodySettings.
BodySettings SettingsOf(const Rigidbody& rb) {
  return {rb.isKinematic, rb.mass, rb.drag, rb.angularDrag, rb.useGravity, rb.constraints};
}

// The share of a velocity that a step of drag keeps.
float DragKeeps(float drag, float dt) {
  // Drag 1 over a step of 0.02 s keeps 1 / 1.02, about 98%. Dividing means that even a huge drag
  // only brings the speed near zero and cannot reverse it. Zero or negative drag keeps everything.
  return drag > 0.f ? 1.f / (1.f + drag * dt) : 1.f;
}

// A frozen axis gets 0 and a free one 1, the form Bullet's linear and angular factors take.
btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
  return {HasConstraint(c, x) ? 0.f : 1.f, HasConstraint(c, y) ? 0.f : 1.f, HasConstraint(c, z) ? 0.f : 1.f};
}

// Undoes the object's position and rotation but not its scale, so offsets stay in world units; the
// child's world shape already has the scale applied.
ChildPose PoseInObjectFrame(const WorldShape& child, const Transform& object) {
  const Quaternion inverse = Quaternion::Inverse(object.rotation());
  return {inverse * (child.position - object.position()), (inverse * child.rotation).normalized()};
}

bool Near(const ChildPose& a, const ChildPose& b) {
  const Vector3 d = a.position - b.position;
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  return Vector3::Dot(d, d) <= kPoseTolerance * kPoseTolerance &&
         std::fabs(Quaternion::Dot(a.rotation, b.rotation)) >= 1.f - 1e-6f;
}

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

// Visits only awake dynamic bodies. The boxes of the others are refreshed when a sync moves them,
// through updateSingleAabb in SyncCollider and PlaceBody.
void BulletWorld::updateAabbs() {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isActive() && !body->isStaticOrKinematicObject()) updateSingleAabb(body);
  }
}

PhysicsWorld::Impl::Impl() {
  // The broadphase stretches a moving collider's box ahead by its own half size, so cars driving along
  // are re-sorted into its trees far less often (about a third less time per step with 1,000 of them).
  broadphase.m_prediction = 1.f;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
  world.setGravity(btVector3(0.f, -9.81f, 0.f));
}

PhysicsWorld::Impl::~Impl() {
  // The Bullet world holds plain pointers to objects that the records own, so they must be taken
  // out before the records are destroyed.
  DetachAll();
}

// ---------------------------------------------------------------- entries

ColliderRecord& PhysicsWorld::Impl::AddCollider(Collider& collider) {
  auto owned = std::make_unique<ColliderRecord>();
  // The record lives on the heap, so this reference stays valid when the list grows or reorders.
  ColliderRecord& record = *owned;
  record.collider = &collider;
  record.id = nextId++;
  record.index = colliders.size();
  colliders.push_back(std::move(owned));
  // Only finds the body; the Bullet shape and object are made by the next sync, which `dirty`
  // makes sure is not skipped.
  Attach(record);
  dirty = true;
  return record;
}

// The order matters: pairs are ended while the record is still whole, with their exits handed to
// the caller, then it leaves Bullet, then its body's list, and only then the world's list.
void PhysicsWorld::Impl::RemoveCollider(ColliderRecord& record, std::vector<TriggerEvent>& exits) {
  EndPairsOf(record, exits);
  Unplace(record);
  if (record.body) std::erase(record.body->colliders, &record);
  const size_t index = record.index;
  // Keeps the record alive until the function returns. The last entry fills the gap: removing slot
  // 1 of 4 moves slot 3 there and corrects its index, so removal need not shift the list.
  std::unique_ptr<ColliderRecord> owned = std::move(colliders[index]);
  if (index + 1 < colliders.size()) {
    colliders[index] = std::move(colliders.back());
    colliders[index]->index = index;
  }
  colliders.pop_back();
  dirty = true;
}

BodyRecord& PhysicsWorld::Impl::AddBody(Rigidbody& rigidbody) {
  auto owned = std::make_unique<BodyRecord>();
  BodyRecord& record = *owned;
  record.rigidbody = &rigidbody;
  record.id = nextId++;
  record.index = bodies.size();
  bodies.push_back(std::move(owned));
  // Colliders that joined earlier may belong to this body, so they must all look up their body
  // again. The Bullet body itself is made later, by the first sync or on first need.
  attachmentsDirty = true;
  dirty = true;
  return record;
}

void PhysicsWorld::Impl::RemoveBody(BodyRecord& record) {
  // The body leaves the world first, because its compound still points at the child shapes
  // released below.
  if (record.inWorld) world.removeRigidBody(record.body.get());
  record.inWorld = false;
  for (ColliderRecord* collider : record.colliders) {
    // Solid colliders go back to unplaced, so a later sync gives them a new home. Triggers have
    // objects of their own and stay in the world.
    if (collider->placement == Placement::Compound) {
      collider->placement = Placement::None;
      collider->shape3d.reset();
    }
    collider->body = nullptr;
  }
  const size_t index = record.index;
  // Holds the record until the end, while the last body takes over its slot and index.
  std::unique_ptr<BodyRecord> owned = std::move(bodies[index]);
  if (index + 1 < bodies.size()) {
    bodies[index] = std::move(bodies.back());
    bodies[index]->index = index;
  }
  bodies.pop_back();
  attachmentsDirty = true;
  dirty = true;
}

void PhysicsWorld::Impl::DetachAll() {
  // Every object leaves the Bullet world before the records that own it are cleared. Pairs and
  // waiting exits are dropped without raising events.
  for (auto& body : bodies) {
    if (body->inWorld) world.removeRigidBody(body->body.get());
    body->inWorld = false;
  }
  for (auto& collider : colliders) {
    if (collider->object) world.removeCollisionObject(collider->object.get());
  }
  bodies.clear();
  colliders.clear();
  pairs.clear();
  pendingExits.clear();
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::Impl::Sync(bool force) {
  // Lets repeated queries in one frame cost almost nothing: with no transform change and nothing
  // joined or left, there is no work. `force` goes through regardless, which also finds fields
  // edited directly on a component.
  if (!force && !dirty && Transform::changeCount() == seenChanges) return;
  // Bodies must be known first, since a collider's placement depends on having one. Colliders come
  // before bodies because they set childrenMoved, which SyncBody then handles.
  if (attachmentsDirty) AttachAll();
  SyncColliders();
  for (auto& body : bodies) SyncBody(*body);
  // After a level's worth of new colliders, rebuild the broadphase trees once: Bullet only refines them a
  // little per step, and ray casts walk them.
  if (joinedSinceRebuild >= 64 && joinedSinceRebuild * 4 >= colliders.size()) {
    // Both conditions must hold: 100 newcomers among 300 colliders pass (400 >= 300), but 100
    // among 1,000 do not.
    broadphase.optimize();
    joinedSinceRebuild = 0;
  }
  dirty = false;
  seenChanges = Transform::changeCount();
}

void PhysicsWorld::Impl::SyncColliders() {
  // Each record leads to its collider and on to its transform, scattered over the heap: with thousands of
  // colliders every hop is a cache miss, so the hops for the records a few places ahead are fetched early.
  constexpr size_t kRecordAhead = 8, kColliderAhead = 4, kTransformAhead = 2;
  const size_t count = colliders.size();
  for (size_t i = 0; i < count; ++i) {
    // The distances are staggered so that each hop starts from data fetched earlier: the record is
    // fetched 8 places ahead, its collider once it is 4 ahead, its transform at 2. Without that,
    // the prefetch itself would wait on a miss.
    if (i + kRecordAhead < count) __builtin_prefetch(colliders[i + kRecordAhead].get());
    if (i + kColliderAhead < count) __builtin_prefetch(colliders[i + kColliderAhead]->collider);
    if (i + kTransformAhead < count) {
      const Transform& t = colliders[i + kTransformAhead]->collider->transform();
      __builtin_prefetch(&t);
      __builtin_prefetch(reinterpret_cast<const char*>(&t) + 64);
      __builtin_prefetch(reinterpret_cast<const char*>(&t) + 128);
    }
    SyncCollider(*colliders[i]);
  }
}

// Compares the collider with what was last pushed and does the least that covers the difference:
// nothing, a move, a new shape, or a new placement.
void PhysicsWorld::Impl::SyncCollider(ColliderRecord& record) {
  const Collider& collider = *record.collider;
  const Transform& t = collider.transform();
  // A new parent can mean another body. If so, Attach also takes the collider out of its
  // placement, and the code below places it afresh.
  if (t.parent() != record.parent) Attach(record);

  const Matrix4x4& matrix = t.localToWorldMatrix();
  const ColliderShape shape = collider.shape();
  // A new record has no matrix yet and therefore always counts as moved, so its world shape is
  // computed before Place needs it.
  const bool moved = !record.hasMatrix || !SameMatrix(matrix, record.matrix) || !(shape == record.shape) ||
                     !SameBits(collider.center, record.center);
  if (moved) {
    record.matrix = matrix;
    record.hasMatrix = true;
    record.shape = shape;
    record.center = collider.center;
    record.world = ComputeWorldShape(collider);
  }

  // A solid collider on a body goes into its compound; a trigger on the same body, or a collider
  // with no body, stands alone; a disabled one goes nowhere.
  Placement wanted = Placement::None;
  if (Participates(collider))
    wanted = collider.isTrigger || !record.body ? Placement::Standalone : Placement::Compound;
  // The trigger flag decides the object's flags and collision groups, so a change means placing it
  // again even when it stays standalone.
  if (wanted != record.placement || collider.isTrigger != record.trigger) {
    Unplace(record);
    // Set before Place, which reads it.
    record.trigger = collider.isTrigger;
    Place(record, wanted);
    return;
  }
  if (!moved || record.placement == Placement::None) return;

  const bool resized = !SameSize(record.world, record.built);
  if (record.placement == Placement::Compound) {
    // Left for SyncBody to judge: when the body carried its children along, their poses relative
    // to it have not changed and no rebuild is needed. Several moved children also share one
    // rebuild this way.
    if (!resized) {
      record.body->childrenMoved = true;
      return;
    }
    // The compound still points at the old shape until it is rebuilt.
    const std::unique_ptr<btConvexShape> old = std::move(record.shape3d);
    BuildShape(record);
    RebuildCompound(*record.body);
    return;
  }
  btCollisionObject& object = *record.object;
  if (resized) {
    // The old shape must outlive setCollisionShape, as the object points at it until then.
    const std::unique_ptr<btConvexShape> old = std::move(record.shape3d);
    BuildShape(record);
    object.setCollisionShape(record.shape3d.get());
    // Drops the collision algorithms Bullet cached for this object's pairs, which were set up for
    // the old shape.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
  }
  object.setWorldTransform(ToBullet(record.world.position, record.world.rotation));
  world.updateSingleAabb(&object);
}

// The body has to exist before it is configured, and be configured before it is placed, since the
// settings decide how its pose is set.
void PhysicsWorld::Impl::SyncBody(BodyRecord& record) {
  if (!record.body) CreateBody(record);
  const BodySettings settings = SettingsOf(*record.rigidbody);
  if (!record.configured || !(settings == record.settings)) Configure(record, settings);
  if (record.childrenMoved) {
    record.childrenMoved = false;
    if (ChildPosesChanged(record)) {
      // RebuildCompound finishes by placing the body, so the matrix check below would be
      // redundant.
      RebuildCompound(record);
      return;
    }
  }
  const Matrix4x4& matrix = record.rigidbody->transform().localToWorldMatrix();
  // Moving a dynamic body counts as a teleport, with no velocity drawn from the jump; moving a
  // kinematic one does not.
  if (!record.hasMatrix || !SameMatrix(matrix, record.matrix)) PlaceBody(record, !record.settings.kinematic);
}

// Brings one body and its colliders up to date without a full sync, for callers that need the
// Bullet body at once. `dirty` and seenChanges stay as they are, so the next Sync still does its
// own pass.
btRigidBody& PhysicsWorld::Impl::PrepareBody(BodyRecord& record) {
  if (attachmentsDirty) AttachAll();
  // Backwards: a collider found to belong elsewhere leaves the list at its own index.
  for (size_t i = record.colliders.size(); i-- > 0;) {
    if (i < record.colliders.size()) SyncCollider(*record.colliders[i]);
  }
  SyncBody(record);
  return *record.body;
}

void PhysicsWorld::Impl::Attach(ColliderRecord& record) {
  const Collider& collider = *record.collider;
  record.parent = collider.transform().parent();
  BodyRecord* body = nullptr;
  if (const Rigidbody* rigidbody = collider.attachedRigidbody()) {
    BodyRecord* found = PhysicsWorld::RecordOf(*rigidbody);
    // Only a record in this world's own list counts; a rigid body that has no record, or whose
    // record is not in the list, leaves the collider without a body for now.
    if (found && found->index < bodies.size() && bodies[found->index].get() == found) body = found;
  }
  if (body == record.body) return;
  // The placement depends on the body, and so does the pair filter.
  Unplace(record);
  // Done after Unplace, which still needs record.body to take the shape out of the old compound.
  if (record.body) std::erase(record.body->colliders, &record);
  record.body = body;
  if (body) body->colliders.push_back(&record);
}

// Cheap for colliders whose body has not changed: Attach returns before touching their placement.
void PhysicsWorld::Impl::AttachAll() {
  attachmentsDirty = false;
  for (auto& collider : colliders) Attach(*collider);
}

// Expects an unplaced record with its world shape computed, and record.body set for a compound
// placement.
void PhysicsWorld::Impl::Place(ColliderRecord& record, Placement placement) {
  if (placement == Placement::None) return;
  BuildShape(record);
  if (placement == Placement::Compound) {
    BodyRecord& body = *record.body;
    if (!body.body) CreateBody(body);
    record.placement = Placement::Compound;
    // Must precede the rebuild, which makes the compound from `children`.
    body.children.push_back(&record);
    RebuildCompound(body);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(record.shape3d.get());
  object->setWorldTransform(ToBullet(record.world.position, record.world.rotation));
  object->setUserPointer(&record);
  object->setUserIndex(kColliderObject);
  const bool box = record.shape3d->getShapeType() == BOX_SHAPE_PROXYTYPE;
  object->setUserIndex2((box ? kBoxObject : 0) | (record.trigger ? kTriggerObject : 0));
  // For solid colliders without a body: they meet triggers and dynamic bodies, but not one another
  // or kinematic bodies, so those pairs are never made.
  int group = kStaticGroup;
  int mask = kTriggerGroup | kDynamicGroup;
  if (record.trigger) {
    // Kinematic-flagged and never asleep, so a trigger moved by its transform meets resting colliders.
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
    object->forceActivationState(DISABLE_DEACTIVATION);
    group = kTriggerGroup;
    mask = kEveryGroup;
  } else {
    // Asleep, so it costs nothing next to resting bodies.
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->forceActivationState(ISLAND_SLEEPING);
  }
  // The pointer given to Bullet stays good when ownership moves into the record just below.
  world.addCollisionObject(object.get(), group, mask);
  ++joinedSinceRebuild;
  record.object = std::move(object);
  record.placement = Placement::Standalone;
}

// May be called on a record that is not placed. In each case Bullet lets go of the shape before it
// is freed at the end.
void PhysicsWorld::Impl::Unplace(ColliderRecord& record) {
  if (record.placement == Placement::Standalone) {
    world.removeCollisionObject(record.object.get());
    record.object.reset();
  } else if (record.placement == Placement::Compound) {
    BodyRecord& body = *record.body;
    // With the record out of `children`, the rebuild leaves its shape out, and the mass centre and
    // inertia follow from the remaining colliders.
    std::erase(body.children, &record);
    record.placement = Placement::None;
    RebuildCompound(body);
  }
  record.placement = Placement::None;
  record.shape3d.reset();
}

void PhysicsWorld::Impl::BuildShape(ColliderRecord& record) {
  const WorldShape& w = record.world;
  switch (w.kind) {
    case ColliderShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(w.halfExtents));
      const float smallest = std::min({w.halfExtents.x, w.halfExtents.y, w.halfExtents.z});
      // Keeps the margin well inside thin boxes: a smallest half extent of 0.02 gives 0.005.
      // Bullet shrinks the core to match, so the outer size is unchanged.
      box->setMargin(std::min(kBoxMargin, 0.25f * smallest));
      record.shape3d = std::move(box);
      break;
    }
    case ColliderShapeKind::Sphere:
      record.shape3d = std::make_unique<btSphereShape>(w.radius);
      break;
    case ColliderShapeKind::Capsule:
      // Bullet's capsule height runs between the cap centres, hence twice the half segment: radius
      // 0.5 and half segment 0.5 give height 1, or 2 from end to end. An axis other than 0 or 2 is
      // treated as y.
      if (w.axis == 0) {
        record.shape3d = std::make_unique<btCapsuleShapeX>(w.radius, 2.f * w.halfSegment);
      } else if (w.axis == 2) {
        record.shape3d = std::make_unique<btCapsuleShapeZ>(w.radius, 2.f * w.halfSegment);
      } else {
        record.shape3d = std::make_unique<btCapsuleShape>(w.radius, 2.f * w.halfSegment);
      }
      break;
  }
  // SyncCollider compares against this to see whether a later change needs a new shape.
  record.built = w;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Impl::CreateBody(BodyRecord& record) {
  record.shape3d = std::make_unique<btCompoundShape>(false);
  // Mass and inertia are placeholders until Configure sets them. With no motion state, poses pass
  // only through the body's world transform.
  btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, record.shape3d.get(), btVector3(1.f, 1.f, 1.f));
  record.body = std::make_unique<btRigidBody>(info);
  record.body->setUserPointer(&record);
  record.body->setUserIndex(kBodyObject);
  // Makes the next SyncBody run Configure, which also adds the body to the world.
  record.configured = false;
}

void PhysicsWorld::Impl::Configure(BodyRecord& record, const BodySettings& settings) {
  btRigidBody& body = *record.body;
  const bool first = !record.configured;
  const bool kinematicChanged = first || record.settings.kinematic != settings.kinematic;
  // Bullet takes a body's group, mask and gravity when it is added, so the body is removed first
  // and added again at the end.
  if (record.inWorld) world.removeRigidBody(&body);
  record.inWorld = false;
  record.settings = settings;
  record.configured = true;

  // Both bits are cleared first, so a body that was kinematic can become dynamic again.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (settings.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  UpdateMass(record);
  // Rounded shapes rolling on boxes keep rolling in Bullet, even speeding up; a little rolling resistance
  // lets limbs and wheels come to rest.
  body.setRollingFriction(settings.kinematic ? 0.f : kRollingResistance);
  using RC = RigidbodyConstraints;
  body.setLinearFactor(
      Factors(settings.constraints, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
  body.setAngularFactor(
      Factors(settings.constraints, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
  if (settings.useGravity && !settings.kinematic) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    // The flag stops Bullet from applying the world's gravity when the body is added; the zero
    // clears what it had before.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0.f, 0.f, 0.f));
  }
  // On first use the body gets the velocities stored before it joined; switching between kinematic
  // and dynamic zeroes them. Other changes, such as mass or drag, keep the motion and the sleep
  // state set here.
  if (kinematicChanged) {
    body.setLinearVelocity(first ? ToBullet(record.startVelocity) : btVector3(0.f, 0.f, 0.f));
    body.setAngularVelocity(first ? ToBullet(record.startAngularVelocity) : btVector3(0.f, 0.f, 0.f));
    body.forceActivationState(settings.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0.f);
  }
  // Bullet scales forces and impulses by the factors but integrates the velocity as it is.
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  // The pose is set before the body is added, so its broadphase box starts out in the right place.
  PlaceBody(record, true);
  const int group = settings.kinematic ? kKinematicGroup : kDynamicGroup;
  const int mask = settings.kinematic ? (kTriggerGroup | kDynamicGroup) : kEveryGroup;
  world.addRigidBody(&body, group, mask);
  record.inWorld = true;
  ++joinedSinceRebuild;
}

// Zero mass means infinite mass to Bullet, so nothing can push a kinematic body.
void PhysicsWorld::Impl::UpdateMass(BodyRecord& record) {
  btRigidBody& body = *record.body;
  if (record.settings.kinematic) {
    body.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
  } else {
    const float mass = std::max(record.settings.mass, kMinMass);
    // Used as it is when there are no children: mass 2 gives 0.2 about each axis, since an empty
    // compound has no extent to compute inertia from.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a body without solid colliders
    // The compound's origin is the centre of mass, so the inertia is taken about the right point.
    // Bullet estimates it from the compound's bounding box.
    if (!record.children.empty()) record.shape3d->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  body.updateInertiaTensor();
}

// Refills the compound from `children`, whose shapes must already be built. Since the centre of
// mass may shift, mass properties, cached pairs and the body's pose are all brought up to date
// afterwards.
void PhysicsWorld::Impl::RebuildCompound(BodyRecord& record) {
  if (!record.body) CreateBody(record);
  btCompoundShape& compound = *record.shape3d;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

  const Transform& t = record.rigidbody->transform();
  record.childPoses.clear();
  Vector3 weighted;
  float total = 0.f;
  for (const ColliderRecord* child : record.children) {
    const ChildPose pose = PoseInObjectFrame(child->world, t);
    record.childPoses.push_back(pose);
    const float volume = Volume(child->world);
    // Each collider weighs in by its volume: volume 1 at x = 0 and volume 3 at x = 2 put the
    // centre at 6 / 4 = 1.5. Overlapping parts count twice.
    weighted += pose.position * volume;
    total += volume;
  }
  record.centerOfMass = total > 0.f ? weighted / total : Vector3::zero();
  // A second pass, because the centre is known only after the first. Bullet turns a body about its
  // origin, so children are shifted to put the centre there: those at 0 and 2 end up at -1.5 and
  // 0.5.
  for (size_t i = 0; i < record.children.size(); ++i) {
    const ChildPose& pose = record.childPoses[i];
    compound.addChildShape(ToBullet(pose.position - record.centerOfMass, pose.rotation),
                           record.children[i]->shape3d.get());
  }
  // Before the first Configure there are no settings to take the mass from; Configure calls
  // UpdateMass itself.
  if (record.configured) UpdateMass(record);
  if (record.inWorld) {
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(record.body->getBroadphaseHandle(),
                                                              &dispatcher);
  }
  // The world pose includes the centre of mass, so it has to be worked out again even if the
  // object has not moved.
  PlaceBody(record, true);
}

bool PhysicsWorld::Impl::ChildPosesChanged(const BodyRecord& record) const {
  // Also keeps the indexing below in range.
  if (record.childPoses.size() != record.children.size()) return true;
  const Transform& t = record.rigidbody->transform();
  for (size_t i = 0; i < record.children.size(); ++i) {
    // Compared with a tolerance, because rounding makes the relative poses differ slightly
    // whenever a body carries its children.
    if (!Near(PoseInObjectFrame(record.children[i]->world, t), record.childPoses[i])) return true;
  }
  return false;
}

void PhysicsWorld::Impl::PlaceBody(BodyRecord& record, bool teleport) {
  const Transform& t = record.rigidbody->transform();
  const Quaternion rotation = t.rotation();
  // Bullet's pose is that of the centre of mass: an object at the origin, turned 90 degrees about
  // z, with its centre at (1.5, 0, 0), puts the body at (0, 1.5, 0).
  const btTransform pose = ToBullet(t.position() + rotation * record.centerOfMass, rotation);
  btRigidBody& body = *record.body;
  body.setWorldTransform(pose);
  // A kinematic body keeps its previous pose here, so the step sees its velocity.
  if (teleport) body.setInterpolationWorldTransform(pose);
  // A sleeping body would otherwise hang where it was put.
  if (record.configured && !record.settings.kinematic) body.activate(true);
  if (record.inWorld) world.updateSingleAabb(&body);
  // Remembered so that the next sync sees no difference and leaves the body alone.
  record.matrix = t.localToWorldMatrix();
  record.hasMatrix = true;
}

void PhysicsWorld::Impl::ApplyDrag() {
  for (auto& record : bodies) {
    btRigidBody* body = record->body.get();
    // Sleeping bodies have no motion to slow, and kinematic ones follow their transform.
    if (!record->inWorld || record->settings.kinematic || !body->isActive()) continue;
    const BodySettings& s = record->settings;
    body->setLinearVelocity(body->getLinearVelocity() * DragKeeps(s.drag, stepSeconds));
    body->setAngularVelocity(body->getAngularVelocity() * DragKeeps(s.angularDrag, stepSeconds));
  }
}

// Copies the poses of awake dynamic bodies to their transforms; a sleeping body has not moved, so
// its transform already holds its pose.
void PhysicsWorld::Impl::WriteBack() {
  writeOrder.clear();
  for (auto& body : bodies) {
    if (body->inWorld && !body->settings.kinematic && body->body->isActive())
      writeOrder.push_back(body.get());
  }
  if (writeOrder.empty()) return;
  // Parents first: a child body's pose is written after the parent has carried it along.
  std::sort(writeOrder.begin(), writeOrder.end(), [](const BodyRecord* a, const BodyRecord* b) {
    // Writing a parent moves its children in the world, so a child written earlier would be
    // shifted off its simulated pose. Equal depths follow the join order, which keeps runs
    // repeatable.
    const int da = Depth(a->rigidbody->transform());
    const int db = Depth(b->rigidbody->transform());
    return da != db ? da < db : a->id < b->id;
  });
  for (BodyRecord* body : writeOrder) {
    const btTransform& pose = body->body->getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    // The reverse of PlaceBody: a body at (0, 1.5, 0), turned 90 degrees about z with centre (1.5,
    // 0, 0), puts the object back at the origin.
    body->rigidbody->transform().SetPositionAndRotation(
        FromBullet(pose.getOrigin()) - rotation * body->centerOfMass, rotation);
  }
  // Only now are all the poses final; remember them so the next sync does not push them back.
  for (BodyRecord* body : writeOrder) {
    body->matrix = body->rigidbody->transform().localToWorldMatrix();
    for (ColliderRecord* child : body->children) {
      child->matrix = child->collider->transform().localToWorldMatrix();
      // Ray and overlap tests read this shape directly, so it must follow the body too. Triggers
      // are not in `children`; their matrices still differ, so the next sync moves their objects.
      child->world = ComputeWorldShape(*child->collider);
    }
  }
}

}  // namespace gw
