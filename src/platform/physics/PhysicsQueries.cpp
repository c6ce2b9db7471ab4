/*
 * Answers ray and overlap queries in two stages: Bullet's broadphase names the objects whose boxes
 * are near, then each collider record behind them gets an exact test. Valid queries call Sync
 * first, so the broadphase and the records match the current transforms. Rays are tested against
 * the record's world shape by RaycastShape, overlaps against its Bullet shape by GJK. Bullet's
 * visiting order is not relied on: ties and result lists are ordered by ids. Overlap queries share
 * scratch lists in the world, so one must finish before the next begins.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"

namespace gw {
namespace {

// Bullet needs an end point; rays of unlimited length stop this far out.
constexpr float kFarDistance = 1e6f;

// The user index says what the user pointer is, so it must be read before the cast. A standalone
// collider gives one visit, a body one for each solid collider in its compound; an object with
// another index gives none.
template <typename Visit>
void VisitRecords(const btCollisionObject* object, Visit& visit) {
  if (object->getUserIndex() == kColliderObject) {
    visit(*static_cast<const ColliderRecord*>(object->getUserPointer()));
  } else if (object->getUserIndex() == kBodyObject) {
    for (const ColliderRecord* child : static_cast<const BodyRecord*>(object->getUserPointer())->children) {
      visit(*child);
    }
  }
}

// Bullet's tree walk reads the inverse direction, signs and length from the base class, so the
// constructor has to fill them before rayTest is called.
template <typename Visit>
class RayVisitor final : public btBroadphaseRayCallback {
 public:
  RayVisitor(const btVector3& from, const btVector3& to, Visit& visit) : visit_(visit) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[i] = direction[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f ? 1u : 0u;
    }
    // The direction is a unit vector, so this dot product is the ray's length, which ends the walk
    // at `to`.
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    VisitRecords(static_cast<const btCollisionObject*>(proxy->m_clientObject), visit_);
    return true;
  }

 private:
  Visit& visit_;
};

// Only gathers the objects; the exact tests run after the tree walk has ended.
class AabbCollector final : public btBroadphaseAabbCallback {
 public:
  explicit AabbCollector(std::vector<btCollisionObject*>& out) : out_(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    out_.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }

 private:
  std::vector<btCollisionObject*>& out_;
};

// Walks every collider the ray's line passes near, within reach.
template <typename Visit>
void CastRay(btDbvtBroadphase& broadphase, const Ray& ray, float reach, Visit&& visit) {
  // The two end points bound the walk; `visit` is held by reference, and the visitor lives no
  // longer than this call.
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(reach));
  RayVisitor<std::remove_reference_t<Visit>> visitor(from, to, visit);
  broadphase.rayTest(from, to, visitor);
}

// Fills `unit` and `reach` only when it returns true. Scaling the direction to length 1 makes
// distances world units however long the caller's vector was: (0,0,10) with maxDistance 5 still
// reaches 5 units.
bool ValidRay(const Ray& ray, float maxDistance, Ray& unit, float& reach) {
  // Written as a negation so that NaN is refused along with zero and negative lengths.
  if (!(maxDistance > 0.f)) return false;
  const float length = ray.direction.magnitude();
  if (!(length > 0.f) || !std::isfinite(length)) return false;
  unit.origin = ray.origin;
  unit.direction = ray.direction / length;
  // An infinite maxDistance becomes 1e6 here; a shorter one is kept.
  reach = std::min(maxDistance, kFarDistance);
  return true;
}

RaycastHit MakeHit(const ColliderRecord& record, const Ray& ray, float distance, const Vector3& normal) {
  Collider* collider = record.collider;
  return {collider, &collider->transform(), ray.GetPoint(distance), normal, distance};
}

// Negative extents count by their size and zero ones are raised to kMinShapeExtent, so a flat
// query box such as (1, 0, 1) still has a volume.
btVector3 QueryHalfExtents(const Vector3& halfExtents) {
  return {std::max(std::fabs(halfExtents.x), kMinShapeExtent),
          std::max(std::fabs(halfExtents.y), kMinShapeExtent),
          std::max(std::fabs(halfExtents.z), kMinShapeExtent)};
}

// The margin is part of a box's size; a small one keeps thin boxes' corners sharp.
void SetBoxMargin(btBoxShape& box, const btVector3& halfExtents) {
  // Half extents (0.5, 0.02, 0.5) give min(0.04, 0.005) = 0.005; from a smallest half extent of
  // 0.16 upwards the margin stays 0.04.
  box.setMargin(std::min(0.04f, 0.25f * halfExtents[halfExtents.minAxis()]));
}

}  // namespace

// Objects waiting to be destroyed may still have a record in the world, so they are turned away
// here.
bool PhysicsWorld::Impl::Accepts(const ColliderRecord& record, int layerMask, bool hitTriggers) const {
  if (record.trigger && !hitTriggers) return false;
  const Collider& collider = *record.collider;
  const GameObject& go = collider.gameObject();
  if (collider.IsDestroyPending() || go.IsDestroyPending()) return false;
  const int layer = go.layer();
  // The range test comes first because shifting a 32-bit value by 32 or more is undefined. Layer 2
  // against the mask ~(1 << 2) gives 0 and is refused; the mask -1 lets all 32 layers through.
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// Replaces what the previous query left in `candidates`. Broadphase boxes can be larger than the
// shapes in them, so the result is only a first selection.
void PhysicsWorld::Impl::GatherCandidates(const btVector3& aabbMin, const btVector3& aabbMax) {
  candidates.clear();
  AabbCollector collector(candidates);
  broadphase.aabbTest(aabbMin, aabbMax, collector);
}

// With `out` null this answers yes or no; otherwise `out` is replaced by the sorted colliders
// found. The query shape needs no record or place in the world.
bool PhysicsWorld::Impl::OverlapShape(const btConvexShape& shape, const btTransform& pose, int layerMask,
                                      bool hitTriggers, std::vector<Collider*>* out) {
  btVector3 aabbMin;
  btVector3 aabbMax;
  shape.getAabb(pose, aabbMin, aabbMax);
  GatherCandidates(aabbMin, aabbMax);
  std::vector<const ColliderRecord*>& found = overlapping;
  found.clear();
  bool any = false;
  auto test = [&](const ColliderRecord& record) {
    // A yes-or-no query is settled by its first overlap, so the remaining records are passed over.
    if ((any && !out) || !Accepts(record, layerMask, hitTriggers)) return;
    const btTransform other = ToBullet(record.world.position, record.world.rotation);
    btVector3 otherMin;
    btVector3 otherMax;
    record.shape3d->getAabb(other, otherMin, otherMax);
    // A body is a candidate through the box around its whole compound, so each child's own box is
    // checked before the costlier distance test.
    if (!TestAabbAgainstAabb2(aabbMin, aabbMax, otherMin, otherMax)) return;
    // Distance works on the shapes without their margins; they overlap when the gap is below both margins.
    btGjkEpaSolver2::sResults result;
    // Distance returns true when the margin-less cores are apart; when it returns false, the
    // status tells whether they penetrate.
    const bool apart = btGjkEpaSolver2::Distance(&shape, pose, record.shape3d.get(), other,
                                                 btVector3(1.f, 0.f, 0.f), result);
    // Two boxes with margins of 0.04 overlap once their cores are less than 0.08 apart. A sphere's
    // margin in Bullet is its radius, so its core is just its centre point.
    const bool overlaps = apart ? result.distance < shape.getMargin() + record.shape3d->getMargin()
                                : result.status == btGjkEpaSolver2::sResults::Penetrating;
    if (!overlaps) return;
    any = true;
    if (out) found.push_back(&record);
  };
  for (const btCollisionObject* object : candidates) VisitRecords(object, test);
  if (out) {
    // The broadphase order depends on how its trees are arranged; the join ids make the result the
    // same from run to run.
    std::sort(found.begin(), found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    out->clear();
    for (const ColliderRecord* record : found) out->push_back(record->collider);
  }
  return any;
}

// ---------------------------------------------------------------- public queries

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
  // Counted before the ray is checked, so refused rays count too.
  ++rayCasts_;
  Ray unit;
  float reach = 0.f;
  if (!ValidRay(ray, maxDistance, unit, reach)) return false;
  // Must come before the walk: it moves the broadphase boxes and refreshes each record.world that
  // RaycastShape reads.
  impl_->Sync(false);
  const ColliderRecord* best = nullptr;
  float bestDistance = 0.f;
  Vector3 bestNormal;
  CastRay(impl_->broadphase, unit, reach, [&](const ColliderRecord& record) {
    if (!impl_->Accepts(record, layerMask, hitTriggers)) return;
    float distance = 0.f;
    Vector3 normal;
    if (!RaycastShape(record.world, unit, reach, distance, normal)) return;
    // At equal distance the collider that joined first wins, whichever one the broadphase visits
    // first.
    if (best && (distance > bestDistance || (distance == bestDistance && record.id > best->id))) return;
    best = &record;
    bestDistance = distance;
    bestNormal = normal;
  });
  if (!best) return false;
  // `hit` is written only here, so on a miss the caller's value stays as it was. The point is
  // computed from the unit ray, as the distance was.
  hit = MakeHit(*best, unit, bestDistance, bestNormal);
  return true;
}

void PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                              bool hitTriggers) {
  // Cleared before the ray is checked, so a refused ray leaves an empty list and not the previous
  // hits.
  hits.clear();
  ++rayCasts_;
  Ray unit;
  float reach = 0.f;
  if (!ValidRay(ray, maxDistance, unit, reach)) return;
  impl_->Sync(false);
  CastRay(impl_->broadphase, unit, reach, [&](const ColliderRecord& record) {
    if (!impl_->Accepts(record, layerMask, hitTriggers)) return;
    float distance = 0.f;
    Vector3 normal;
    if (RaycastShape(record.world, unit, reach, distance, normal))
      hits.push_back(MakeHit(record, unit, distance, normal));
  });
  // Nearest first. A hit carries no record id, so equal distances are ordered by the collider's
  // instance id.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
}

bool PhysicsWorld::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                            int layerMask, bool hitTriggers) {
  impl_->Sync(false);
  const btVector3 half = QueryHalfExtents(halfExtents);
  btBoxShape box(half);
  SetBoxMargin(box, half);
  // The rotation is normalized because Bullet's transform expects a unit quaternion. The null list
  // asks for a plain yes or no.
  return impl_->OverlapShape(box, ToBullet(center, orientation.normalized()), layerMask, hitTriggers,
                             nullptr);
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
  impl_->Sync(false);
  // A negative radius counts by its size, and zero becomes a tiny sphere, in effect a point test.
  const btSphereShape sphere(std::max(std::fabs(radius), kMinShapeExtent));
  return impl_->OverlapShape(sphere, ToBullet(center, Quaternion::identity()), layerMask, hitTriggers,
                             nullptr);
}

void PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                              const Quaternion& orientation, int layerMask, bool hitTriggers,
                              std::vector<Collider*>& out) {
  impl_->Sync(false);
  const btVector3 half = QueryHalfExtents(halfExtents);
  btBoxShape box(half);
  SetBoxMargin(box, half);
  impl_->OverlapShape(box, ToBullet(center, orientation.normalized()), layerMask, hitTriggers, &out);
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
  impl_->Sync(false);
  const btSphereShape sphere(std::max(std::fabs(radius), kMinShapeExtent));
  impl_->OverlapShape(sphere, ToBullet(center, Quaternion::identity()), layerMask, hitTriggers, &out);
}

}  // namespace gw
