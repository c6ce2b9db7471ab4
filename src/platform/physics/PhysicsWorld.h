// The physics world of one engine, on Bullet: it keeps a collision object for every active, enabled
// collider and a body for every active rigid body, steps them in each fixed step (after FixedUpdate),
// writes dynamic bodies back to their transforms, and then delivers the trigger callbacks of that step
// from a snapshot, so callbacks may destroy, disable or create objects. Moved transforms are pushed in
// before every step and every query (changed collider fields such as `size` at the next step).
//
// Trigger pairs need one trigger collider; any collider can be in one, with or without a rigid body, so
// trigger volumes moved by their transforms meet resting ones. Colliders of one body or one object never
// pair. Each step delivers exits, then enters, then stays (every later step of the overlap), each in the
// order the colliders joined; both objects hear of it, each with the other collider, including behaviours
// that are disabled (so a callback can enable them). A collider that is disabled or whose object is
// deactivated ends its pairs at the next step (no callbacks reach an inactive object); one that is
// destroyed with Destroy() ends them at the next step or, at the latest, just before the end-of-frame
// destroys, while it still exists. Objects removed without that notice (scene unloads, DestroyImmediate)
// end their pairs silently.
//
// The engine owns one and makes it current (Physics and the components use the current one).
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/EngineSystem.h"

class btRigidBody;

namespace gw {

class Collider;
class Rigidbody;
struct BodyRecord;

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The most recently created world still alive; std::logic_error when there is none.
  static PhysicsWorld& Current();
  static bool HasCurrent();

  // The engine's fixed-step hook: Step(Time::fixedDeltaTime()).
  void OnFixedStep() override;
  // One physics step: sync moved transforms, simulate, write bodies back, deliver trigger callbacks.
  void Step(float deltaSeconds);
  void SyncTransforms();
  // Ends the trigger pairs of colliders whose destruction is pending, delivering their exits while they
  // still exist. The engine calls it just before the end-of-frame destroys.
  void ReleaseDestroyed();

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers);
  // Every hit, nearest first, into `hits` (cleared first).
  void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                  bool hitTriggers);
  bool CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                int layerMask, bool hitTriggers);
  bool CheckSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers);
  // Overlapping colliders in the order they joined the world, into `out` (cleared first).
  void OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                  int layerMask, bool hitTriggers, std::vector<Collider*>& out);
  void OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers,
                     std::vector<Collider*>& out);

  Vector3 gravity() const;
  void SetGravity(const Vector3& value);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

  // Colliders and bodies taking part now (enabled, on active objects).
  int colliderCount() const;
  int bodyCount() const;
  // Trigger pairs overlapping after the last step.
  int triggerPairCount() const;
  // Candidate pairs the broadphase holds now (their bounds overlap): what each step's narrow phase visits.
  int broadphasePairCount() const;
  // Ray casts answered since the world was made (closest and all-hits alike): lets a benchmark replay the
  // game's query load on its own.
  long long rayCastCount() const { return rayCasts_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void Register(Collider& collider);
  void Unregister(Collider& collider, bool destroying);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void ColliderChanged();
  // The body's Bullet side, brought up to date now, so forces and velocities set right after adding or
  // switching a body act on it.
  btRigidBody* PrepareBody(const Rigidbody& body);
  static BodyRecord* RecordOf(const Rigidbody& body);

  std::unique_ptr<Impl> impl_;
  bool queriesHitTriggers_ = true;
  long long rayCasts_ = 0;
  PhysicsWorld* previous_ = nullptr;
};

}  // namespace gw
