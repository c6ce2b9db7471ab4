/*
 * Turns overlaps found by Bullet into trigger enter, stay and exit callbacks. PairFilter drops
 * unwanted pairs, then the near callback records certain box pairs directly and leaves the others
 * to Bullet's contact manifolds. CollectPairs merges both sources into a key-sorted list,
 * UpdatePairs compares it with the previous list to queue events, and DeliverEvents passes them to
 * behaviours. Events hold Refs rather than records, because a callback may destroy the colliders
 * they concern.
 */
#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace gw {
namespace {

// Lets PairFilter compare collision objects whether they stand for one collider or a whole body.
// `body` stays null for a collider without a rigid body, and both fields are null for an object
// with neither tag.
struct Owner {
  const BodyRecord* body = nullptr;
  const GameObject* object = nullptr;
};

Owner OwnerOf(const btCollisionObject* object) {
  if (object->getUserIndex() == kColliderObject) {
    const auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
    return {record->body, &record->collider->gameObject()};
  }
  if (object->getUserIndex() == kBodyObject) {
    const auto* record = static_cast<const BodyRecord*>(object->getUserPointer());
    return {record, &record->rigidbody->gameObject()};
  }
  return {};
}

// The collider a manifold point belongs to: the object's own, or the body's child at `index`.
ColliderRecord* Resolve(const btCollisionObject* object, int index) {
  if (object->getUserIndex() == kColliderObject)
    return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
  // The contact index selects from children, so that list must keep the order of the compound's
  // child shapes. An index outside it yields null, and CollectPairs skips the point.
  if (index < 0 || static_cast<size_t>(index) >= body->children.size()) return nullptr;
  return body->children[static_cast<size_t>(index)];
}

bool IsCompound(const btCollisionObject* object) {
  return object->getUserIndex() == kBodyObject;
}

// The lower id must come first, so callers swap beforehand; otherwise one pair could have two
// keys. Ids 7 and 3 become 3 << 32 | 7, which is 12884901895.
uint64_t Key(const ColliderRecord& a, const ColliderRecord& b) {
  return (uint64_t{a.id} << 32) | b.id;
}

// Two standalone boxes, one of them a trigger: a yes or no is all the pair needs.
bool IsOverlapOnlyPair(const btCollisionObject& first, const btCollisionObject& second) {
  if (first.getUserIndex() != kColliderObject || second.getUserIndex() != kColliderObject) return false;
  const int a = first.getUserIndex2();
  const int b = second.getUserIndex2();
  return (a & kBoxObject) && (b & kBoxObject) && ((a | b) & kTriggerObject);
}

// The cast is unchecked, so this is only for objects whose box flag has been tested, as
// IsOverlapOnlyPair does.
btVector3 HalfExtents(const btCollisionObject& object) {
  return static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin();
}

void OverlapNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) {
  const auto& first = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& second = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!IsOverlapOnlyPair(first, second)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (!dispatcher.needsCollision(&first, &second)) return;
  if (!BoxesOverlap(first.getWorldTransform(), HalfExtents(first), second.getWorldTransform(),
                    HalfExtents(second))) {
    return;
  }
  auto* a = static_cast<ColliderRecord*>(first.getUserPointer());
  auto* b = static_cast<ColliderRecord*>(second.getUserPointer());
  if (a->id > b->id) std::swap(a, b);
  static_cast<TriggerDispatcher&>(dispatcher).overlaps.push_back({Key(*a, *b), a, b});
}

// Walks two key-sorted pair lists together: pairs only before are exits, only after enters, in both stays.
template <typename Visit>
void Compare(const std::vector<TriggerPair>& before, const std::vector<TriggerPair>& after, Visit&& visit) {
  // Both lists must be sorted and free of duplicate keys. Before {1, 2} and after {2, 3} give Exit
  // 1, Stay 2, Enter 3. The size checks come first in each condition, so neither index reads past
  // its end.
  size_t i = 0;
  size_t j = 0;
  while (i < before.size() || j < after.size()) {
    if (j == after.size() || (i < before.size() && before[i].key < after[j].key)) {
      visit(TriggerPhase::Exit, before[i++]);
    } else if (i == before.size() || after[j].key < before[i].key) {
      visit(TriggerPhase::Enter, after[j++]);
    } else {
      visit(TriggerPhase::Stay, after[j]);
      ++i;
      ++j;
    }
  }
}

uint8_t CallbackOf(TriggerPhase phase) {
  switch (phase) {
    case TriggerPhase::Enter:
      return kTriggerEnter;
    case TriggerPhase::Stay:
      return kTriggerStay;
    case TriggerPhase::Exit:
      break;
  }
  return kTriggerExit;
}

// Whether some behaviour on the object overrides the callback: only those are called.
bool Hears(const GameObject& object, uint8_t callback) {
  return (object.triggerCallbacks() & callback) != 0;
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
  setNearCallback(&OverlapNearCallback);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
  if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
  const Owner a = OwnerOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const Owner b = OwnerOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  // Parts of one body ignore each other, such as a separate trigger object against the body's own
  // compound. The next line does the same for colliders on one object that have no body.
  if (a.body && a.body == b.body) return false;
  return a.object != b.object;
}

void PhysicsWorld::Impl::CollectPairs(std::vector<TriggerPair>& out) const {
  out.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* body0 = manifold->getBody0();
    const btCollisionObject* body1 = manifold->getBody1();
    const bool single = !IsCompound(body0) && !IsCompound(body1);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      // Near misses keep their points with positive distances: only overlap counts.
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() >= 0.f) continue;
      ColliderRecord* a = Resolve(body0, point.m_index0);
      ColliderRecord* b = Resolve(body1, point.m_index1);
      if (!a || !b || a == b || (!a->trigger && !b->trigger)) continue;
      if (a->id > b->id) std::swap(a, b);
      out.push_back({Key(*a, *b), a, b});
      // With one collider on each side, further points would repeat the same pair. A compound
      // needs the whole loop, since its points can belong to different children.
      if (single) break;
    }
  }
  out.insert(out.end(), dispatcher.overlaps.begin(), dispatcher.overlaps.end());
  std::sort(out.begin(), out.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; });
  // Several points of one child pair produce equal keys; sorting makes them adjacent and unique
  // leaves one, as Compare needs.
  out.erase(std::unique(out.begin(), out.end(),
                        [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
            out.end());
}

void PhysicsWorld::Impl::UpdatePairs() {
  CollectPairs(scratchPairs);
  events.clear();
  for (TriggerEvent& exit : pendingExits) events.push_back(std::move(exit));
  pendingExits.clear();
  // Exits first, then enters, then stays, each in pair order. A stay that no behaviour on either object
  // listens to is left out: most pairs are a car's detector over the car ahead, heard on one side only.
  for (const TriggerPhase wanted : {TriggerPhase::Exit, TriggerPhase::Enter, TriggerPhase::Stay}) {
    // Compare visits in key order with the phases mixed, so it runs once per phase and the test on
    // `wanted` does the grouping.
    Compare(pairs, scratchPairs, [&](TriggerPhase phase, const TriggerPair& pair) {
      if (phase != wanted) return;
      if (phase == TriggerPhase::Stay && !Hears(pair.a->collider->gameObject(), kTriggerStay) &&
          !Hears(pair.b->collider->gameObject(), kTriggerStay)) {
        return;
      }
      events.push_back({phase, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider)});
    });
  }
  // The new list becomes the baseline for the next comparison. The old one's storage is reused by
  // the next CollectPairs, which clears it first.
  pairs.swap(scratchPairs);
}

// `pairs` holds raw record pointers that UpdatePairs follows when it reports exits, so a record's
// pairs must be ended before the record is freed. If the two colliders are still found overlapping
// at the next UpdatePairs, the pair enters anew.
void PhysicsWorld::Impl::EndPairsOf(const ColliderRecord& record, std::vector<TriggerEvent>& exits) {
  std::erase_if(pairs, [&](const TriggerPair& pair) {
    if (pair.a != &record && pair.b != &record) return false;
    exits.push_back({TriggerPhase::Exit, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider)});
    return true;
  });
}

void PhysicsWorld::Impl::EndDestroyedPairs(std::vector<TriggerEvent>& exits) {
  auto leaving = [](const ColliderRecord& record) {
    return record.collider->IsDestroyPending() || record.collider->gameObject().IsDestroyPending();
  };
  std::erase_if(pairs, [&](const TriggerPair& pair) {
    if (!leaving(*pair.a) && !leaving(*pair.b)) return false;
    exits.push_back({TriggerPhase::Exit, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider)});
    return true;
  });
}

void PhysicsWorld::Impl::DeliverEvents() {
  // Taken out, so a step run from a callback starts with an empty list.
  std::vector<TriggerEvent> batch;
  batch.swap(events);
  Deliver(batch);
  // The emptied buffer goes back to `events` to keep its capacity, unless a nested step has left
  // events of its own there.
  batch.clear();
  if (events.empty()) events.swap(batch);
}

void PhysicsWorld::Impl::Deliver(const std::vector<TriggerEvent>& list) {
  for (const TriggerEvent& event : list) {
    if (Collider* a = event.a.get(); a && event.b) DeliverTo(event.phase, *a, event.b);
    // Looked up afresh, since callbacks on the first side may have destroyed either collider.
    if (Collider* b = event.b.get(); b && event.a) DeliverTo(event.phase, *b, event.a);
  }
}

void PhysicsWorld::Impl::DeliverTo(TriggerPhase phase, Collider& self, const Ref<Collider>& other) {
  const GameObject& go = self.gameObject();
  const uint8_t callback = CallbackOf(phase);
  if (!Hears(go, callback) || !go.activeInHierarchy() || go.IsDestroyPending()) return;
  // `receivers` works as a stack shared by nested deliveries: each uses the entries from its own
  // start and trims back to it. Components are copied out before any callback runs, because a
  // callback may change the component list.
  const size_t start = receivers.size();
  for (const auto& component : go.components()) {
    // Only behaviour types have callback bits.
    if (component->type().triggerCallbacks & callback)
      receivers.emplace_back(static_cast<Behaviour*>(component.get()));
  }
  // Indexed, because a nested delivery can grow the vector and move its storage, which would
  // invalidate iterators.
  for (size_t i = start; i < receivers.size(); ++i) {
    Behaviour* behaviour = receivers[i].get();
    Collider* collider = other.get();
    // An earlier behaviour may have destroyed the other collider; the remaining ones then get no
    // call, but the trim below still runs.
    if (!collider) break;
    if (!behaviour || behaviour->IsDestroyPending() || !behaviour->gameObject().activeInHierarchy()) continue;
    switch (phase) {
      case TriggerPhase::Enter:
        World::Guarded(*behaviour, "OnTriggerEnter", [&] { behaviour->OnTriggerEnter(*collider); });
        break;
      case TriggerPhase::Stay:
        World::Guarded(*behaviour, "OnTriggerStay", [&] { behaviour->OnTriggerStay(*collider); });
        break;
      case TriggerPhase::Exit:
        World::Guarded(*behaviour, "OnTriggerExit", [&] { behaviour->OnTriggerExit(*collider); });
        break;
    }
  }
  receivers.erase(receivers.begin() + static_cast<std::ptrdiff_t>(start), receivers.end());
}

}  // namespace gw
