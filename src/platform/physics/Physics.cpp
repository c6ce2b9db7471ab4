/*
 * Forwards scene queries and settings to whichever world PhysicsWorld::Current() returns at the
 * moment of the call, so no state is held here. The shorter ray and line overloads build a Ray or
 * a throwaway hit and pass it on to the full Raycast. The queries that take a trigger choice have
 * it reduced to a plain bool first, because the world's own functions know only hit or ignore.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace gw {
namespace {

// UseGlobal reads the world's setting at each query, so a change takes effect from the next one;
// Ignore and Collide override it.
bool HitsTriggers(QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Current().queriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask, HitsTriggers(triggers));
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit hit;
  // No trigger choice is passed, so this overload and those below that do the same follow the
  // world's setting.
  return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, hits, maxDistance, layerMask, triggers);
  return hits;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  PhysicsWorld::Current().RaycastAll(ray, hits, maxDistance, layerMask, HitsTriggers(triggers));
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask) {
  const Vector3 delta = end - start;
  const float length = delta.magnitude();
  // Points that coincide give no direction to cast along. The negated test also turns away a NaN
  // length, and the division below relies on it.
  if (!(length > 0.f)) return false;
  // With a unit direction the length is also the reach: from (0,0,0) to (0,0,5) this casts along
  // (0,0,1) for 5 units, and hit.distance comes out in world units.
  return Raycast(Ray(start, delta / length), hit, length, layerMask);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().CheckBox(center, halfExtents, orientation, layerMask,
                                          HitsTriggers(triggers));
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().CheckSphere(center, radius, layerMask, HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, HitsTriggers(triggers), out);
  return out;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  // The world's version fills a list it is given, so this one makes the list and returns it.
  std::vector<Collider*> out;
  PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, HitsTriggers(triggers),
                                     out);
  return out;
}

Vector3 Physics::gravity() {
  return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(const Vector3& value) {
  PhysicsWorld::Current().SetGravity(value);
}

bool Physics::queriesHitTriggers() {
  return PhysicsWorld::Current().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
  PhysicsWorld::Current().SetQueriesHitTriggers(value);
}

void Physics::SyncTransforms() {
  PhysicsWorld::Current().SyncTransforms();
}

}  // namespace gw
