// The physics world's entries for colliders and rigid bodies: what was last pushed into Bullet for each,
// so a sync only touches what changed. Internal to the physics folder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/math/Matrix4x4.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace gw {

class Collider;
class Rigidbody;
class Transform;
struct BodyRecord;

// Where a collider's shape lives in Bullet: nowhere (disabled), as its own collision object (triggers and
// colliders without a body), or as a child of its body's compound shape (solid colliders of a body).
enum class Placement { None, Standalone, Compound };

// What the Bullet user index of a collision object says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// What the Bullet second user index of a standalone collider's object says of it (bits), so the trigger
// pass can sort out a pair from the two objects alone, without reaching for their records.
enum ObjectTraits : int { kBoxObject = 1, kTriggerObject = 2 };

struct ColliderRecord {
  Collider* collider = nullptr;
  uint32_t id = 0;   // join order: ties and event order follow it, so runs repeat exactly
  size_t index = 0;  // slot in the world's list
  BodyRecord* body = nullptr;
  const Transform* parent = nullptr;  // the transform's parent when the body was last looked up
  Placement placement = Placement::None;
  bool trigger = false;
  ColliderShape shape;
  Vector3 center;
  Matrix4x4 matrix;  // the transform's matrix when `world` was computed
  bool hasMatrix = false;
  WorldShape world;
  WorldShape built;  // the size `shape3d` was made with
  std::unique_ptr<btConvexShape> shape3d;
  std::unique_ptr<btCollisionObject> object;  // standalone only
};

struct BodySettings {
  bool kinematic = false;
  float mass = 1.f;
  float drag = 0.f;
  float angularDrag = 0.f;
  bool useGravity = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

// A solid collider's pose in its body's object frame (position and rotation of the object, no scale).
struct ChildPose {
  Vector3 position;
  Quaternion rotation;
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  uint32_t id = 0;
  size_t index = 0;
  std::vector<ColliderRecord*> colliders;  // every collider attached to it
  std::vector<ColliderRecord*> children;   // the solid ones, in compound child order
  std::vector<ChildPose> childPoses;       // as built into the compound
  Vector3 centerOfMass;                    // in the object frame
  std::unique_ptr<btCompoundShape> shape3d;
  std::unique_ptr<btRigidBody> body;
  BodySettings settings;
  bool configured = false;
  bool inWorld = false;
  bool childrenMoved = false;
  Matrix4x4 matrix;
  bool hasMatrix = false;
  // Velocities the component had before it joined, applied when its Bullet body is made.
  Vector3 startVelocity;
  Vector3 startAngularVelocity;
};

}  // namespace gw
