// The inside of PhysicsWorld: the Bullet world, the collider and body entries, the sync that pushes moved
// transforms in, and the trigger pair bookkeeping. Internal to the physics folder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Ref.h"

namespace gw {

class Behaviour;

// Collision filter groups: solid colliders without a body meet only triggers and dynamic bodies, so two
// of them never interact; kinematic bodies likewise; triggers and dynamic bodies meet everything.
enum FilterGroup : int {
  kTriggerGroup = 1 << 0,
  kStaticGroup = 1 << 1,
  kKinematicGroup = 1 << 2,
  kDynamicGroup = 1 << 3,
  kEveryGroup = kTriggerGroup | kStaticGroup | kKinematicGroup | kDynamicGroup,
};

// Bullet's world, minus its per-step bounds update of every object: colliders moved by their transforms
// get new bounds from the sync as they move, so only simulated bodies need them after a step.
class BulletWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
};

// Rejects pairs whose groups do not meet, and pairs within one body or one object.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerPair {
  uint64_t key = 0;  // the two ids, lower first
  ColliderRecord* a = nullptr;
  ColliderRecord* b = nullptr;
};

// Bullet's dispatcher, except that a pair of two standalone boxes, one of them a trigger, is only tested
// for overlap (BoxOverlap.h): it gets no contact manifold, and lands in `overlaps` when the boxes overlap.
// Every other pair is handled as Bullet handles it.
class TriggerDispatcher final : public btCollisionDispatcher {
 public:
  explicit TriggerDispatcher(btCollisionConfiguration* configuration);
  std::vector<TriggerPair> overlaps;  // found by the last collision detection, unsorted
};

struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  Ref<Collider> a;
  Ref<Collider> b;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // ---- entries (PhysicsSync.cpp) ----
  ColliderRecord& AddCollider(Collider& collider);
  // Ends the collider's pairs: their exits go to `exits` (delivered by the caller).
  void RemoveCollider(ColliderRecord& record, std::vector<TriggerEvent>& exits);
  BodyRecord& AddBody(Rigidbody& rigidbody);
  void RemoveBody(BodyRecord& record);
  void DetachAll();

  // ---- sync (PhysicsSync.cpp) ----
  // With `force` false, returns at once when no transform changed and nothing was added or switched.
  void Sync(bool force);
  void SyncColliders();
  void SyncCollider(ColliderRecord& record);
  void SyncBody(BodyRecord& record);
  // The body's Bullet side, up to date with its component and colliders now.
  btRigidBody& PrepareBody(BodyRecord& record);
  void Attach(ColliderRecord& record);
  void AttachAll();
  void Place(ColliderRecord& record, Placement placement);
  void Unplace(ColliderRecord& record);
  void BuildShape(ColliderRecord& record);
  void CreateBody(BodyRecord& record);
  void Configure(BodyRecord& record, const BodySettings& settings);
  void RebuildCompound(BodyRecord& record);
  bool ChildPosesChanged(const BodyRecord& record) const;
  void UpdateMass(BodyRecord& record);
  void PlaceBody(BodyRecord& record, bool teleport);
  // Drag as the game expects it: each step keeps 1 / (1 + drag × dt) of the velocity.
  void ApplyDrag();
  void WriteBack();

  // ---- triggers (TriggerDispatch.cpp) ----
  void CollectPairs(std::vector<TriggerPair>& out) const;
  void UpdatePairs();
  void DeliverEvents();
  void Deliver(const std::vector<TriggerEvent>& events);
  void DeliverTo(TriggerPhase phase, Collider& self, const Ref<Collider>& other);
  void EndPairsOf(const ColliderRecord& record, std::vector<TriggerEvent>& exits);
  void EndDestroyedPairs(std::vector<TriggerEvent>& exits);

  // ---- queries (PhysicsQueries.cpp) ----
  bool Accepts(const ColliderRecord& record, int layerMask, bool hitTriggers) const;
  void GatherCandidates(const btVector3& aabbMin, const btVector3& aabbMax);
  bool OverlapShape(const btConvexShape& shape, const btTransform& pose, int layerMask, bool hitTriggers,
                    std::vector<Collider*>* out);

  btDefaultCollisionConfiguration configuration;
  TriggerDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter pairFilter;
  BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  uint32_t nextId = 1;
  uint64_t seenChanges = ~uint64_t{0};
  bool dirty = true;
  bool attachmentsDirty = false;
  float stepSeconds = 0.02f;
  size_t joinedSinceRebuild = 0;  // objects added to Bullet since the broadphase trees were rebuilt

  std::vector<TriggerPair> pairs;  // overlapping after the last step, sorted by key
  std::vector<TriggerPair> scratchPairs;
  std::vector<TriggerEvent> pendingExits;  // pairs ended by a collider leaving between steps
  std::vector<TriggerEvent> events;
  std::vector<Ref<Behaviour>> receivers;  // a stack: nested deliveries push above and pop back
  std::vector<BodyRecord*> writeOrder;
  std::vector<btCollisionObject*> candidates;
  std::vector<const ColliderRecord*> overlapping;
};

}  // namespace gw
