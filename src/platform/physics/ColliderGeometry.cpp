/*
 * Turns a collider and its transform into a WorldShape with scale already applied, then derives
 * bounds and ray hits from that alone. The ray functions take a unit direction, since their
 * formulas drop its squared length and return the ray parameter as a distance. A ray starting
 * inside a shape misses it, which each of them checks before solving.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace gw {
namespace {

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 AxisVector(int axis) {
  if (axis == 0) return Vector3::right();
  if (axis == 2) return Vector3::forward();
  return Vector3::up();
}

float AxisOf(Vector3 v, int axis) {
  return axis == 0 ? v.x : (axis == 2 ? v.z : v.y);
}

// The first entry of the ray into a sphere it starts outside of.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t) {
  const Vector3 m = origin - center;
  const float c = Vector3::Dot(m, m) - radius * radius;
  // c is the squared distance to the centre less the squared radius, so zero or below means the
  // start is on or in the sphere.
  if (c <= 0.f) return false;
  const float b = Vector3::Dot(m, direction);
  if (b > 0.f) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0.f) return false;
  // The smaller root of t² + 2bt + c = 0 is the entry. From 5 units before the centre of a sphere
  // of radius 1, b is -5, c is 24 and t is 4.
  t = std::max(0.f, -b - std::sqrt(disc));
  return true;
}

// Works in the box's own frame, intersecting the ray's intervals between the three pairs of faces.
// From x = -3 along +x towards half extents of 1, the x interval is 2 to 4, so the hit is at 2
// with normal -x.
bool RayBox(const WorldShape& s, const Ray& ray, float& t, Vector3& normal) {
  const Quaternion inverse = Quaternion::Inverse(s.rotation);
  const Vector3 o = inverse * (ray.origin - s.position);
  const Vector3 d = inverse * ray.direction;
  const float origin[3] = {o.x, o.y, o.z};
  const float dir[3] = {d.x, d.y, d.z};
  const float half[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
  if (std::fabs(o.x) <= half[0] && std::fabs(o.y) <= half[1] && std::fabs(o.z) <= half[2]) return false;
  float tMin = 0.f;
  float tMax = Physics::kInfinity;
  int hitAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them: it either misses outright or this axis
    // sets no limit, and the division below is avoided.
    if (std::fabs(dir[i]) < 1e-12f) {
      if (std::fabs(origin[i]) > half[i]) return false;
      continue;
    }
    const float inv = 1.f / dir[i];
    float t0 = (-half[i] - origin[i]) * inv;
    float t1 = (half[i] - origin[i]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    // The latest entry over the axes is the real one, and its axis names the face that was hit.
    if (t0 > tMin) {
      tMin = t0;
      hitAxis = i;
    }
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return false;
  }
  // No face was entered ahead of the start, so there is no normal to report.
  if (hitAxis < 0) return false;
  Vector3 local;
  // The normal opposes the ray: travelling towards +x, it enters through the -x face.
  if (hitAxis == 0) local.x = dir[0] > 0.f ? -1.f : 1.f;
  if (hitAxis == 1) local.y = dir[1] > 0.f ? -1.f : 1.f;
  if (hitAxis == 2) local.z = dir[2] > 0.f ? -1.f : 1.f;
  t = tMin;
  normal = s.rotation * local;
  return true;
}

float SqrDistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  // A segment of no length counts as the point a, which avoids dividing by zero.
  const float u = len2 > 0.f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  const Vector3 d = p - (a + ab * u);
  return Vector3::Dot(d, d);
}

// The capsule is its side plus two end spheres; from outside, the first entry into it is the first entry
// into any of the three.
bool RayCapsule(const WorldShape& s, const Ray& ray, float& t, Vector3& normal) {
  const Vector3 axis = s.SegmentDirection();
  const Vector3 a = s.position - axis * s.halfSegment;
  const Vector3 b = s.position + axis * s.halfSegment;
  if (SqrDistanceToSegment(ray.origin, a, b) <= s.radius * s.radius) return false;
  bool hit = false;
  float best = Physics::kInfinity;
  const Vector3 ba = b - a;
  const Vector3 oa = ray.origin - a;
  const float baba = Vector3::Dot(ba, ba);
  const float bard = Vector3::Dot(ba, ray.direction);
  const float baoa = Vector3::Dot(ba, oa);
  // Nearly zero when the ray runs along the axis; from outside, such a ray can only enter through
  // an end sphere, so the side is skipped.
  const float qa = baba - bard * bard;
  if (baba > 0.f && qa > 1e-12f) {
    const float qb = baba * Vector3::Dot(ray.direction, oa) - baoa * bard;
    const float qc = baba * Vector3::Dot(oa, oa) - baoa * baoa - s.radius * s.radius * baba;
    const float h = qb * qb - qa * qc;
    if (h >= 0.f) {
      const float side = (-qb - std::sqrt(h)) / qa;
      const float y = baoa + side * bard;
      // y is the hit's position along the axis scaled by the segment length, so 0 to baba spans
      // the cylinder; beyond that the end spheres decide.
      if (side >= 0.f && y > 0.f && y < baba) {
        best = side;
        hit = true;
      }
    }
  }
  for (const Vector3& cap : {a, b}) {
    float capT = 0.f;
    if (RaySphere(ray.origin, ray.direction, cap, s.radius, capT) && capT < best) {
      best = capT;
      hit = true;
    }
  }
  if (!hit) return false;
  t = best;
  const Vector3 point = ray.GetPoint(t);
  const Vector3 ap = point - a;
  // The normal points away from the nearest point of the segment, which suits side and caps alike.
  const float u = baba > 0.f ? std::clamp(Vector3::Dot(ap, ba) / baba, 0.f, 1.f) : 0.f;
  normal = (point - (a + ba * u)).normalized();
  return true;
}

}  // namespace

Vector3 WorldShape::SegmentDirection() const {
  return rotation * AxisVector(axis);
}

WorldShape ComputeWorldShape(const Collider& collider) {
  const Transform& t = collider.transform();
  const ColliderShape shape = collider.shape();
  // Mirroring scales are negative, but sizes must not be.
  const Vector3 scale = Abs(t.lossyScale());
  WorldShape w;
  w.kind = shape.kind;
  w.position = t.TransformPoint(collider.center);
  w.rotation = t.rotation();
  switch (shape.kind) {
    case ColliderShapeKind::Box: {
      const Vector3 half = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
      w.halfExtents = Vector3::Max(half, Vector3(kMinShapeExtent, kMinShapeExtent, kMinShapeExtent));
      break;
    }
    case ColliderShapeKind::Sphere:
      // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at
      // scale (1, 2, 3) becomes 1.5.
      w.radius = std::max(std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z}), kMinShapeExtent);
      break;
    case ColliderShapeKind::Capsule: {
      const int axis = std::clamp(shape.direction, 0, 2);
      // The two axes across the capsule; for axis 1 these are 2 and 0.
      const float across = std::max(AxisOf(scale, (axis + 1) % 3), AxisOf(scale, (axis + 2) % 3));
      w.axis = axis;
      w.radius = std::max(std::fabs(shape.radius) * across, kMinShapeExtent);
      // Half the height less one cap: height 2 and radius 0.5 leave 0.5. A height below the
      // diameter gives 0, and the capsule acts as a sphere.
      w.halfSegment = std::max(0.f, std::fabs(shape.height) * AxisOf(scale, axis) * 0.5f - w.radius);
      break;
    }
  }
  return w;
}

Bounds ShapeBounds(const WorldShape& s) {
  Bounds b;
  b.center = s.position;
  switch (s.kind) {
    case ColliderShapeKind::Box:
      // Each rotated half edge adds its absolute reach on every world axis. A cube of half extent
      // 1 turned 45 degrees about y reaches about 1.414 in x and z.
      b.extents = Abs(s.rotation * Vector3(s.halfExtents.x, 0.f, 0.f)) +
                  Abs(s.rotation * Vector3(0.f, s.halfExtents.y, 0.f)) +
                  Abs(s.rotation * Vector3(0.f, 0.f, s.halfExtents.z));
      break;
    case ColliderShapeKind::Sphere:
      b.extents = Vector3(s.radius, s.radius, s.radius);
      break;
    case ColliderShapeKind::Capsule:
      b.extents = Abs(s.SegmentDirection() * s.halfSegment) + Vector3(s.radius, s.radius, s.radius);
      break;
  }
  return b;
}

// A hit exactly at maxDistance counts. `distance` is written only on success, but `normal` may
// already be overwritten when a hit lies too far, so callers should read neither after false.
bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                  Vector3& normal) {
  float t = 0.f;
  bool hit = false;
  switch (shape.kind) {
    case ColliderShapeKind::Box:
      hit = RayBox(shape, ray, t, normal);
      break;
    case ColliderShapeKind::Sphere:
      hit = RaySphere(ray.origin, ray.direction, shape.position, shape.radius, t);
      if (hit) normal = (ray.GetPoint(t) - shape.position).normalized();
      break;
    case ColliderShapeKind::Capsule:
      hit = RayCapsule(shape, ray, t, normal);
      break;
  }
  if (!hit || t > maxDistance) return false;
  distance = t;
  return true;
}

}  // namespace gw
