// A collider's shape as placed in the world now (its transform's pose and scale applied), with the
// geometry the queries need: its bounds and an exact ray test. Internal to the physics folder.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ColliderShape.h"

namespace gw {

class Collider;

struct WorldShape {
  ColliderShapeKind kind = ColliderShapeKind::Box;
  Vector3 position;         // world centre
  Quaternion rotation;      // world orientation
  Vector3 halfExtents;      // box
  float radius = 0.f;       // sphere, capsule
  float halfSegment = 0.f;  // capsule: half the distance between the centres of its caps
  int axis = 1;             // capsule: local axis of the segment

  Vector3 SegmentDirection() const;
  friend bool operator==(const WorldShape&, const WorldShape&) = default;
};

// Tiny but positive, so flat trigger planes still have a volume.
inline constexpr float kMinShapeExtent = 1e-4f;

WorldShape ComputeWorldShape(const Collider& collider);
Bounds ShapeBounds(const WorldShape& shape);
// Where the ray enters the shape within maxDistance; a ray starting inside (or on) the shape misses it.
bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                  Vector3& normal);

}  // namespace gw
