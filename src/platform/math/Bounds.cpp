/*
 * Answers box queries by deriving the low and high corners from center and extents and comparing
 * them axis by axis. Point growth goes through SetMinMax, and SqrDistance through ClosestPoint.
 * IntersectRay narrows one enter/exit interval with ClipSlab, axis after axis, until it is empty
 * or all three have passed.
 */
#include "platform/math/Bounds.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace gw {
namespace {

// Entry and exit distances of a ray along one axis; false when it runs parallel outside the slab.
bool ClipSlab(float origin, float direction, float min, float max, float& enter, float& exit) {
  // Avoids dividing by zero: a parallel ray inside the slab leaves the interval as it is.
  if (direction == 0.f) return origin >= min && origin <= max;
  float near = (min - origin) / direction;
  float far = (max - origin) / direction;
  // A negative direction meets the max face first. Origin 5, direction -1 and slab 0 to 2 give
  // near 5 and far 3, which swap.
  if (near > far) {
    const float held = near;
    near = far;
    far = held;
  }
  enter = Mathf::Max(enter, near);
  exit = Mathf::Min(exit, far);
  return enter <= exit;
}

}  // namespace

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  // Extents come first because center is built from them: 2 to 6 gives extents 2, center 4.
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(Vector3 point) const {
  const Vector3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
         lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

void Bounds::Expand(float amount) {
  Expand(Vector3{amount, amount, amount});
}
void Bounds::Expand(Vector3 amount) {
  // Half goes to each side: amount 2 adds 1 to the extents and 2 to the size.
  extents += amount * 0.5f;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
  const Vector3 lo = min(), hi = max();
  return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
          Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
  return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
  // Unit length makes `distance` a true length, however long `direction` is.
  const Vector3 unit = direction.normalized();
  if (unit == Vector3::zero()) return false;
  const Vector3 lo = min(), hi = max();
  // Starting at 0 rules out boxes behind the origin.
  float enter = 0.f;
  float exit = Mathf::Infinity;
  if (!ClipSlab(origin.x, unit.x, lo.x, hi.x, enter, exit) ||
      !ClipSlab(origin.y, unit.y, lo.y, hi.y, enter, exit) ||
      !ClipSlab(origin.z, unit.z, lo.z, hi.z, enter, exit)) {
    return false;
  }
  distance = enter;
  return true;
}

}  // namespace gw
