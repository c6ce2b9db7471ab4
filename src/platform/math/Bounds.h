// Axis-aligned 3D box given by its center and extents (half the size), for culling, picking and
// trigger volumes. Containment includes the faces.
#pragma once

#include <iosfwd>
#include "platform/math/Vector3.h"

namespace gw {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.f; }
  constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max);

  bool Contains(Vector3 point) const;
  // Touching faces count as intersecting.
  bool Intersects(const Bounds& other) const;
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount);
  void Expand(Vector3 amount);
  // The point itself when inside.
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const;
  // Slab test; on a hit, distance is where the ray enters the box (0 when it starts inside).
  bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
  return !(a == b);
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace gw
