/*
 * Owns the objects of a running scene tree, drives their callbacks, delayed calls and routines,
 * and carries out destruction and scene loads. Attached behaviours wait on a pending list until
 * MergePendingBehaviours sorts them into the list the phases walk; activation happens at once, or
 * when the outermost AwakeBarrier is released. Callbacks may create, destroy or stop things while
 * a list is being walked, so removals leave holes or flags and queues are swapped out before they
 * run. Destroy and LoadScene only record a request, which EndOfFrame carries out, destruction
 * before loading.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/scene/RuntimeInit.h"
#include "platform/time/Time.h"

namespace gw {
namespace {
World* g_current = nullptr;
}  // namespace

// Worlds nest: each remembers the one it displaced and its destructor puts that one back, so they
// must be destroyed in the reverse order of creation. The hooks run last, when Current() already
// gives this world and it has an active scene.
World::World() : previous_(g_current) {
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  activeScene_ = scenes_.back().get();
  g_current = this;
  RunRuntimeInitializers();
}

World::~World() {
  // Tear down with the usual notifications so behaviours can unsubscribe from global hubs.
  for (auto& scene : scenes_) DestroyScene(*scene);
  // The persistent scene is held apart from scenes_, so it needs its own teardown. This world is
  // still the current one while the callbacks run.
  if (persistentScene_) DestroyScene(*persistentScene_);
  for (auto& entry : routines_) ReleaseRoutine(entry);
  g_current = previous_;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no World is current");
  return *g_current;
}

bool World::HasCurrent() {
  return g_current != nullptr;
}

// Builds a line such as "Door.Start on 'Gate' threw: ..." from the component's type, the callback
// and the object's name.
void World::ReportException(const Component& where, std::string_view what, std::string_view error) {
  Debug::LogError(where.type().name + "." + std::string(what) + " on '" + where.name() +
                  "' threw: " + std::string(error));
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, Scene* scene) {
  Scene& target = scene ? *scene : *activeScene_;
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), target));
  GameObject& go = *object;
  // Ownership passes to objects_, keyed by the object's own address, before anything is attached;
  // DestroyObjectNow uses the same key to tell whether an object still belongs here.
  objects_.emplace(&go, std::move(object));
  go.transform_ =
      &static_cast<Transform&>(go.Attach(std::make_unique<Transform>(), ComponentType::Of<Transform>()));
  // The transform is its own transform. It has to be set here, because go.transform_ is only known
  // once Attach has returned.
  go.transform_->transform_ = go.transform_;
  target.AddRoot(*go.transform_);
  return go;
}

// A behaviour is listed even when its object is inactive; only activation depends on the
// hierarchy. Under a barrier the activity check is put off too, so the state at release time
// decides.
void World::OnComponentAttached(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) RegisterBehaviour(*behaviour);
  if (barrierDepth_ > 0) {
    deferredActivation_.emplace_back(&component);
    return;
  }
  if (component.gameObject().activeInHierarchy()) component.OnHierarchyActivation(true);
}

World::AwakeBarrier::AwakeBarrier(World& world) : world_(&world) {
  ++world_->barrierDepth_;
}

// Barriers nest by depth and only the release that brings it to 0 activates anything. Clearing
// world_ first makes a second Release do nothing.
void World::AwakeBarrier::Release() {
  if (!world_) return;
  World& world = *world_;
  world_ = nullptr;
  if (--world.barrierDepth_ > 0) return;
  std::vector<Ref<Component>> deferred;
  // Swapped out, so a callback that opens a barrier of its own can fill the member list while this
  // one is walked. An entry whose component has died meanwhile reads as null and is skipped.
  deferred.swap(world.deferredActivation_);
  for (const auto& ref : deferred) {
    Component* component = ref.get();
    if (component && component->gameObject().activeInHierarchy()) component->OnHierarchyActivation(true);
  }
}

// Marks and queues; nothing is freed here. A delay of zero or less means the next
// ProcessDestroyQueue, while a longer one is parked with its due time and leaves destroyPending_
// unset, so the object can still be destroyed sooner.
void World::Destroy(Object& object, float delaySeconds) {
  if (delaySeconds > 0.f) {
    // The life token tells EndOfFrame whether the raw pointer beside it may still be used.
    delayedDestroys_.push_back({object.LifeToken(), &object, Time::time() + delaySeconds});
    return;
  }
  // A repeated request is dropped here, so an object enters the queue once.
  if (object.destroyPending_) return;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    go->destroyPending_ = true;
    destroyQueue_.emplace_back(go);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(component)) {
      Debug::LogWarning("Can't destroy the Transform of '" + component->name() +
                        "'; destroy the object instead");
      return;
    }
    component->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
  }
}

void World::DestroyImmediate(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyObjectNow(*go);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(component)) {
      Debug::LogWarning("Can't destroy the Transform of '" + component->name() +
                        "'; destroy the object instead");
      return;
    }
    DestroyComponentNow(*component);
  }
}

// Runs in three steps: notify the whole subtree, unlink its top from the parent or scene, then
// free it. Callbacks therefore still see the hierarchy intact, and nothing outside keeps a link to
// the freed top.
void World::DestroyObjectNow(GameObject& object) {
  if (!objects_.contains(&object)) return;
  Ref<GameObject> handle(&object);
  NotifyDestroyed(object);
  if (!handle) return;  // a callback destroyed it already
  Transform& t = object.transform();
  ++Transform::parentChangeCount_;
  if (t.parent_) {
    t.parent_->RemoveChild(t);
    // The parent has not moved, but the new stamp raises changeCount, so a cache that compares
    // against it sees a change.
    t.parent_->MarkDirty();
    t.parent_ = nullptr;
  } else {
    object.scene().RemoveRoot(t);
  }
  ReleaseObject(object);
}

// Children are told first, then their parent; each object's components in order. The lists are taken
// as they were before any callback (which may create or destroy objects), on stacks kept between calls.
void World::NotifyDestroyed(GameObject& object) {
  object.destroyPending_ = true;
  const size_t firstChild = notifiedObjects_.size();
  for (Transform* child : object.transform().children()) notifiedObjects_.emplace_back(&child->gameObject());
  const size_t endChildren = notifiedObjects_.size();
  // Walked by index, since a nested call pushes onto the same stack and may reallocate it. With
  // two children at 0 and 1, the call for the first child works from 2 upwards and shrinks the
  // stack back to 2 before returning.
  for (size_t i = firstChild; i < endChildren; ++i) {
    if (GameObject* child = notifiedObjects_[i].get()) NotifyDestroyed(*child);
  }
  notifiedObjects_.resize(firstChild);
  const size_t firstComponent = notifiedComponents_.size();
  for (const auto& c : object.components()) notifiedComponents_.emplace_back(c.get());
  const size_t endComponents = notifiedComponents_.size();
  for (size_t i = firstComponent; i < endComponents; ++i) {
    if (Component* c = notifiedComponents_[i].get()) c->OnComponentDestroy();
  }
  notifiedComponents_.resize(firstComponent);
}

// Frees a subtree from the leaves up without running callbacks; NotifyDestroyed has run before it.
// The descendants are not unlinked one by one, because their parents are freed in the same pass.
void World::ReleaseObject(GameObject& object) {
  // Copied to a stack first: releasing a child edits its parent's list.
  const size_t first = releasedChildren_.size();
  for (Transform* child : object.transform().children()) releasedChildren_.push_back(child);
  const size_t end = releasedChildren_.size();
  for (size_t i = first; i < end; ++i) ReleaseObject(releasedChildren_[i]->gameObject());
  releasedChildren_.resize(first);
  // Tokens expire before the memory goes, so a Ref held elsewhere already reads as null when the
  // destructors run.
  for (const auto& c : object.components()) c->ExpireLifeToken();
  object.ExpireLifeToken();
  objects_.erase(&object);
}

void World::DestroyComponentNow(Component& component) {
  Ref<Component> handle(&component);
  component.OnComponentDestroy();
  // The callback may have destroyed the component or its whole object; from here on the reference
  // would be dead.
  if (!handle) return;
  GameObject& owner = component.gameObject();
  component.ExpireLifeToken();
  auto& list = owner.components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
             list.end());
  // Rebuilt from the remaining components instead of clearing the removed one's bits, because
  // another component may need the same bit: with 01 and 11, dropping the second must leave 01.
  owner.triggerCallbacks_ = 0;
  for (const auto& c : list) owner.triggerCallbacks_ |= c->type().triggerCallbacks;
}

// Copies the tree, then redirects references, then places the copy, all under a barrier. No
// component is activated through the barrier until its fields, references and pose are final.
GameObject& World::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
  std::unordered_map<const Object*, Object*> map;
  AwakeBarrier barrier(*this);
  GameObject& copy = CloneTree(original, nullptr, map);
  copy.SetName(original.name() + "(Clone)");

  // Every copied reference to something inside the original tree now points at its copy.
  struct Remap final : FieldVisitor {
    const std::unordered_map<const Object*, Object*>* map;
    void VisitRef(const FieldInfo&, RefAccess& ref) override {
      // Objects outside the original tree are not in the map, so references to them are kept and
      // shared with the original.
      const auto it = map->find(ref.object());
      if (it != map->end()) ref.Assign(it->second);
    }
    void VisitList(const FieldInfo& info, ListAccess& list) override {
      for (size_t i = 0; i < list.size(); ++i) list.VisitElement(i, info, *this);
    }
    void VisitRecord(const FieldInfo&, RecordAccess& record) override { record.VisitFields(*this); }
  } remap;
  remap.map = &map;
  // The map also holds game objects; the cast drops them, as only components have fields to visit.
  for (const auto& [from, to] : map) {
    if (auto* component = dynamic_cast<Component*>(to)) component->type().visitFields(*component, remap);
  }

  Transform& t = copy.transform();
  if (parent) {
    // Parenting waits until the tree has been copied, so a parent inside the original does not get
    // the copy cloned into itself. Passing false keeps the copied local pose, now read relative to
    // the new parent.
    t.SetParent(parent, false);
    if (instantiateInWorldSpace) {
      t.SetPositionAndRotation(original.transform().position(), original.transform().rotation());
    }
  } else {
    // Without a parent the copied local pose would lose what the original's parents added, so its
    // world position and rotation are applied. Scale stays the original's local scale.
    t.SetPositionAndRotation(original.transform().position(), original.transform().rotation());
  }
  barrier.Release();
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
  // The inner Instantiate takes the depth from 1 to 2 and back to 1, which activates nothing.
  // Activation waits for the release below, after the given pose is set.
  AwakeBarrier barrier(*this);
  GameObject& copy = Instantiate(original, parent, false);
  copy.transform().SetPositionAndRotation(position, rotation);
  barrier.Release();
  return copy;
}

// Copies one object and then its children, recording each original and copy in the map so that
// Instantiate can redirect references afterwards. References copied here still point into the
// original tree.
GameObject& World::CloneTree(const GameObject& original, Transform* parent,
                             std::unordered_map<const Object*, Object*>& map) {
  GameObject& copy = CreateObject(original.name(), activeScene_);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  map[&original] = &copy;
  Transform& t = copy.transform();
  const Transform& source = original.transform();
  t.localPosition_ = source.localPosition_;
  t.localRotation_ = source.localRotation_;
  t.localScale_ = source.localScale_;
  map[&source] = &t;
  if (parent) t.SetParent(parent, false);
  // Set before the components are attached, and after parenting, so the copy's active state is
  // settled by the time they arrive.
  copy.SetActive(original.activeSelf());

  for (const auto& c : original.components()) {
    // CreateObject has already given the copy its transform.
    if (c.get() == &source) continue;
    const ComponentType& type = c->type();
    std::unique_ptr<Component> made = type.create ? type.create() : nullptr;
    if (!made) {
      Debug::LogWarning("Cannot copy component " + type.name + " of '" + original.name() + "'");
      continue;
    }
    // Fields and the enabled flag are filled in before Attach, so whatever attaching triggers sees
    // the copied values and not the defaults.
    type.copyFields(*made, *c);
    auto* sourceBehaviour = dynamic_cast<const Behaviour*>(c.get());
    if (auto* behaviour = dynamic_cast<Behaviour*>(made.get()); behaviour && sourceBehaviour) {
      behaviour->enabled_ = sourceBehaviour->enabled_;
    }
    map[c.get()] = &copy.Attach(std::move(made), type);
  }
  for (Transform* child : source.children()) CloneTree(child->gameObject(), &t, map);
  return copy;
}

// ---------------------------------------------------------------- behaviours

void World::RegisterBehaviour(Behaviour& behaviour) {
  behaviour.listIndex_ = pendingBehaviours_.size();
  behaviour.listPending_ = true;
  pendingBehaviours_.push_back(&behaviour);
}

// Nulls the slot instead of erasing it, so the indices of other behaviours and of a running phase
// stay valid. Holes are counted only in the main list, as the next merge drops those among the
// pending. A second call finds kUnlisted and does nothing.
void World::UnregisterBehaviour(Behaviour& behaviour) {
  const size_t index = behaviour.listIndex_;
  if (index == Behaviour::kUnlisted) return;
  std::vector<Behaviour*>& list = behaviour.listPending_ ? pendingBehaviours_ : behaviours_;
  if (index < list.size() && list[index] == &behaviour) {
    list[index] = nullptr;
    if (!behaviour.listPending_) {
      behaviourCallbacks_[index] = 0;
      ++behaviourHoles_;
    }
  }
  behaviour.listIndex_ = Behaviour::kUnlisted;
}

namespace {
// An inactive or disabled behaviour gets an empty mask, so the phases pass over it without
// touching the object.
uint8_t PhaseCallbacksOf(const Behaviour& behaviour) {
  return behaviour.isActiveAndEnabled() ? behaviour.type().frameCallbacks : 0;
}
}  // namespace

void World::QueueStart(Behaviour& behaviour) {
  startQueue_.emplace_back(&behaviour);
}

// The phase list stays sorted by execution order, then creation. Removed entries leave holes the phases
// skip; they are closed when newcomers join or when they make up a quarter of the list. Newcomers are
// merged in from the back, in place, so joining and leaving allocate nothing once the list has grown.
void World::MergePendingBehaviours() {
  std::erase(pendingBehaviours_, nullptr);
  // With no newcomers, 25 holes in a list of 100 are left alone and 26 are closed.
  if (pendingBehaviours_.empty() && behaviourHoles_ * 4 <= behaviours_.size()) return;
  auto before = [](const Behaviour* a, const Behaviour* b) {
    const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->GetInstanceID() < b->GetInstanceID();
  };
  const auto firstHole = std::find(behaviours_.begin(), behaviours_.end(), nullptr);
  // Entries before the first hole keep their index, so only those from firstMoved on are
  // renumbered below. A newcomer that lands earlier lowers it.
  size_t firstMoved = static_cast<size_t>(firstHole - behaviours_.begin());
  behaviours_.erase(std::remove(firstHole, behaviours_.end(), nullptr), behaviours_.end());
  behaviourHoles_ = 0;
  std::sort(pendingBehaviours_.begin(), pendingBehaviours_.end(), before);
  size_t listed = behaviours_.size();
  size_t joining = pendingBehaviours_.size();
  // The new slots at the end give the merge room to work backwards without overwriting an entry it
  // has yet to read. With orders 1, 5 and a newcomer 3, the 5 moves to slot 2, the 3 takes slot 1
  // and the 1 stays; renumbering starts at 1.
  behaviours_.resize(listed + joining);
  while (joining > 0) {
    const size_t slot = listed + joining - 1;
    if (listed > 0 && before(pendingBehaviours_[joining - 1], behaviours_[listed - 1])) {
      behaviours_[slot] = behaviours_[--listed];
    } else {
      behaviours_[slot] = pendingBehaviours_[--joining];
      firstMoved = std::min(firstMoved, slot);
    }
  }
  pendingBehaviours_.clear();
  behaviourCallbacks_.resize(behaviours_.size());
  for (size_t i = firstMoved; i < behaviours_.size(); ++i) {
    behaviours_[i]->listIndex_ = i;
    behaviours_[i]->listPending_ = false;
    behaviourCallbacks_[i] = PhaseCallbacksOf(*behaviours_[i]);
  }
}

// Recomputes the cached mask of one listed behaviour. Pending ones are left out because the merge
// computes theirs when they join.
void World::RefreshPhaseCallbacks(const Behaviour& behaviour) {
  const size_t index = behaviour.listIndex_;
  if (behaviour.listPending_ || index >= behaviours_.size() || behaviours_[index] != &behaviour) return;
  behaviourCallbacks_[index] = PhaseCallbacksOf(behaviour);
}

void World::RunStarts() {
  // Start may create behaviours whose Start is due too: they form the next batch. Within a batch lower
  // execution orders go first, then the order the behaviours were queued in.
  while (!startQueue_.empty()) {
    // QueueStart adds to startQueue_ while the batch runs, so the batch is never changed under the
    // loop. Swapping also lets the two vectors reuse their storage.
    startBatch_.swap(startQueue_);
    std::stable_sort(startBatch_.begin(), startBatch_.end(),
                     [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
                       const Behaviour* x = a.get();
                       const Behaviour* y = b.get();
                       // A behaviour that died while queued sorts as order 0; it only needs a
                       // consistent place, as the loop skips it.
                       return (x ? x->ExecutionOrder() : 0) < (y ? y->ExecutionOrder() : 0);
                     });
    for (const Ref<Behaviour>& ref : startBatch_) {
      Behaviour* b = ref.get();
      if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
      // Set before the call, so a second queue entry for the same behaviour cannot run Start
      // again.
      b->started_ = true;
      Guarded(*b, "Start", [b] { b->Start(); });
    }
    startBatch_.clear();
  }
  MergePendingBehaviours();
}

template <typename Phase>
void World::RunPhase(std::string_view what, uint8_t callback, Phase&& phase) {
  MergePendingBehaviours();
  // Newcomers registered by a callback wait in the pending list until the next merge, so they take
  // no part in this pass.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    // Holes have a zero mask, so this test passes over them as well as over behaviours without
    // this callback.
    if (!(behaviourCallbacks_[i] & callback)) continue;
    Behaviour* b = behaviours_[i];
    // The mask says nothing about started_, and so keeps a behaviour out of the phases until
    // RunStarts has reached it.
    if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
    Guarded(*b, what, [&] { phase(*b); });
  }
}

void World::RunFixedUpdate() {
  RunPhase("FixedUpdate", kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
}

void World::RunUpdate() {
  RunPhase("Update", kUpdate, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
  RunPhase("LateUpdate", kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

// ---------------------------------------------------------------- delayed calls and routines

void World::Invoke(Behaviour& owner, std::string_view methodName, float delay, float repeat) {
  const NamedMethod* method = owner.type().FindMethod(methodName);
  // A delayed call has no value to hand over, so a method that takes one cannot be scheduled.
  if (!method || method->parameter != ArgumentType::None) {
    Debug::LogWarning("Trying to Invoke method: " + owner.type().name + "." + std::string(methodName) +
                      " couldn't be called.");
    return;
  }
  // A negative delay counts as none, and a repeat of zero or less makes the call a single one. The
  // raw pointer serves only for comparing owners; the Ref tells whether the owner is alive.
  delayedCalls_.push_back({Ref<Behaviour>(&owner), &owner, std::string(methodName),
                           Time::time() + std::max(delay, 0.f), std::max(repeat, 0.f)});
}

// An empty name cancels every call of the owner. Entries are only flagged, because RunDelayedCalls
// may be walking the list; it erases them once its loop is done.
void World::CancelInvoke(const Behaviour& owner, std::string_view methodName) {
  for (auto& call : delayedCalls_) {
    if (call.ownerKey == &owner && (methodName.empty() || call.method == methodName)) call.cancelled = true;
  }
}

bool World::IsInvoking(const Behaviour& owner, std::string_view methodName) const {
  return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& call) {
    return !call.cancelled && call.ownerKey == &owner && call.owner &&
           (methodName.empty() || call.method == methodName);
  });
}

void World::RunDelayedCalls() {
  const float now = Time::time();
  // Calls added by a running call wait for the next frame; indices keep us safe from reallocation.
  const size_t count = delayedCalls_.size();
  for (size_t i = 0; i < count; ++i) {
    // The small tolerance lets a call run when rounding has put its due time just past the current
    // time.
    if (delayedCalls_[i].cancelled || delayedCalls_[i].dueTime > now + 1e-6f) continue;
    Behaviour* owner = delayedCalls_[i].owner.get();
    if (!owner) {
      delayedCalls_[i].cancelled = true;
      continue;
    }
    const NamedMethod* method = owner->type().FindMethod(delayedCalls_[i].method);
    if (delayedCalls_[i].repeat > 0.f) {
      // Counted from the due time and not from now, so late frames do not add up: due at 1.0 with
      // a repeat of 0.5 and run at 1.1, the next is due at 1.5.
      delayedCalls_[i].dueTime += delayedCalls_[i].repeat;
    } else {
      // Flagged before the call, so IsInvoking already says no inside it and the method may
      // schedule itself again.
      delayedCalls_[i].cancelled = true;
    }
    Guarded(*owner, delayedCalls_[i].method, [&] { method->call(*owner); });
  }
  std::erase_if(delayedCalls_, [](const DelayedCall& call) { return call.cancelled; });
  RunRoutines();
}

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
  if (!routine) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner.name() +
                      "' is inactive!");
    return {};
  }
  const uint64_t id = nextRoutineId_++;
  Routine::Handle handle = routine.Release();
  // The entry takes over the coroutine handle and is marked running during its first step.
  // Recording the current frame keeps RunRoutines from resuming it again in the same frame.
  routines_.push_back({Ref<Behaviour>(&owner), &owner, id, handle, Time::frameCount(), true, false});
  // Stays false unless the step reports otherwise, so a step that does not complete normally ends
  // the routine.
  bool alive = false;
  Guarded(owner, "StartCoroutine", [&] { alive = BeginRoutine(handle); });
  // The entry may have moved while the routine ran (it may have started others).
  for (auto& entry : routines_) {
    if (entry.id != id) continue;
    entry.running = false;
    if (!alive) entry.stopped = true;
    // Covers a routine that finished at once and one that stopped itself during its first step,
    // which StopRoutine could only flag.
    if (entry.stopped) ReleaseRoutine(entry);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  return alive ? RoutineHandle{id} : RoutineHandle{};
}

void World::StopRoutine(const Behaviour& owner, const RoutineHandle& handle) {
  for (auto& entry : routines_) {
    if (entry.ownerKey != &owner || entry.id != handle.id) continue;
    entry.stopped = true;
    // A coroutine's frame must not be destroyed while it is executing, so a running one is only
    // flagged and whoever is stepping it releases it afterwards.
    if (!entry.running) ReleaseRoutine(entry);
  }
}

void World::StopAllRoutines(const Behaviour& owner) {
  for (auto& entry : routines_) {
    if (entry.ownerKey != &owner) continue;
    entry.stopped = true;
    if (!entry.running) ReleaseRoutine(entry);
  }
}

// Destroys the coroutine frame once; the emptied handle makes a repeat harmless and marks the
// entry for erasure.
void World::ReleaseRoutine(RoutineEntry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
}

void World::RunRoutines() {
  const float now = Time::time();
  const int frame = Time::frameCount();
  for (size_t i = 0; i < routines_.size(); ++i) {
    // Resumes a routine at most once per frame, which also passes over those started earlier in
    // this frame.
    if (routines_[i].stopped || !routines_[i].handle || routines_[i].lastResumeFrame >= frame) continue;
    Behaviour* owner = routines_[i].owner.get();
    if (!owner) {
      routines_[i].stopped = true;
      ReleaseRoutine(routines_[i]);
      continue;
    }
    routines_[i].running = true;
    routines_[i].lastResumeFrame = frame;
    // Copied out because the step may start other routines and reallocate the vector.
    const Routine::Handle handle = routines_[i].handle;
    bool alive = false;
    Guarded(*owner, "coroutine", [&] { alive = StepRoutine(handle, now); });
    // Routines started meanwhile were appended, so index i still names this entry.
    routines_[i].running = false;
    if (!alive) routines_[i].stopped = true;
    if (routines_[i].stopped) ReleaseRoutine(routines_[i]);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// ---------------------------------------------------------------- end of frame

void World::EndOfFrame() {
  const float now = Time::time();
  for (auto& d : delayedDestroys_) {
    // The token is tested before the pointer is followed. Destroy only queues at this point, and
    // ProcessDestroyQueue below carries it out in the same call.
    if (d.dueTime <= now + 1e-6f && !d.life.expired()) Destroy(*d.object);
  }
  std::erase_if(delayedDestroys_,
                [now](const DelayedDestroy& d) { return d.dueTime <= now + 1e-6f || d.life.expired(); });
  ProcessDestroyQueue();
  ProcessSceneLoad();
}

// Components go before objects in each round. A queued item that an earlier one took down with it
// reads as null and is skipped; work left after 16 rounds stays queued for the next call.
void World::ProcessDestroyQueue() {
  // OnDestroy handlers may destroy more; a bounded number of rounds keeps a faulty cascade finite.
  // Each round takes the queues out (into batches kept for their storage) so handlers queue the next.
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    componentDestroyBatch_.swap(componentDestroyQueue_);
    for (const auto& c : componentDestroyBatch_) {
      if (c) DestroyComponentNow(*c);
    }
    componentDestroyBatch_.clear();
    destroyBatch_.swap(destroyQueue_);
    for (const auto& o : destroyBatch_) {
      if (o) DestroyObjectNow(*o);
    }
    destroyBatch_.clear();
  }
}

namespace {

std::string NotInBuildList(const std::string& scene, std::string_view requestedBy) {
  std::string message = scene + " couldn't be loaded because it has not been added to the build settings";
  if (!requestedBy.empty()) message += " (asked by " + std::string(requestedBy) + ")";
  return message;
}

}  // namespace

// Takes the first scene of that name and only records its index; the load happens in EndOfFrame. A
// later request in the same frame replaces an earlier one, while an unknown name leaves it
// standing.
void World::LoadScene(std::string_view name, std::string_view requestedBy) {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) {
      pendingLoad_ = static_cast<int>(i);
      return;
    }
  }
  ReportLoadFailure(NotInBuildList("Scene '" + std::string(name) + "'", requestedBy));
}

void World::LoadScene(int buildIndex, std::string_view requestedBy) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    ReportLoadFailure(NotInBuildList("Scene with build index " + std::to_string(buildIndex), requestedBy) +
                      "; the build list has " + std::to_string(buildList_.size()) + " scenes");
    return;
  }
  pendingLoad_ = buildIndex;
}

void World::ReportLoadFailure(std::string message) {
  // Logged first, because the next line moves the message away.
  Debug::LogError(message);
  loadFailures_.push_back(std::move(message));
}

void World::DestroyScene(Scene& scene) {
  // Teardown callbacks may create objects in the dying scene; they go in the next round.
  for (int round = 0; round < 8 && !scene.roots().empty(); ++round) {
    const std::vector<Transform*> roots = scene.roots();
    for (Transform* root : roots) DestroyObjectNow(root->gameObject());
  }
  scene.loaded_ = false;
}

void World::ProcessSceneLoad() {
  if (pendingLoad_ < 0) return;
  const int index = pendingLoad_;
  // Cleared before any callback runs, so a load requested during this one is kept for the next
  // frame.
  pendingLoad_ = -1;
  const SceneDefinition& definition = buildList_[static_cast<size_t>(index)];
  // Made before teardown so that objects which outlast it have a scene to move to. The persistent
  // scene is not in scenes_ and is left untouched.
  auto next = std::make_unique<Scene>(definition.name, index);
  for (auto& old : scenes_) {
    DestroyScene(*old);
    // Whatever teardown keeps creating is not left pointing at a freed scene.
    for (Transform* root : std::vector<Transform*>(old->roots())) {
      Debug::LogWarning("'" + root->gameObject().name() +
                        "' was created while its scene unloaded; kept in '" + definition.name + "'");
      next->AddRoot(*root);
      root->gameObject().SetSceneRecursive(*next);
    }
  }
  // Frees the old scenes, one of which activeScene_ may still name, so no callback may run before
  // it is set again below.
  scenes_.clear();
  scenes_.push_back(std::move(next));
  Scene& scene = *scenes_.back();
  activeScene_ = &scene;
  {
    // Populating happens under a barrier, so components attached here are not activated while the
    // scene is half built. The block ends before the sceneLoaded_ listeners are called.
    AwakeBarrier barrier(*this);
    if (definition.populate) definition.populate(scene);
    for (const auto& [id, listener] : scenePopulated_) listener(scene);
  }
  for (const auto& listener : sceneLoaded_) listener(scene);
}

// Moves the whole tree the object belongs to, starting at its root, because a scene lists only
// roots. Repeating it for the same tree changes nothing.
void World::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  GameObject& go = root.gameObject();
  if (!persistentScene_) persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  if (&go.scene() == persistentScene_.get()) return;
  // Must come before SetSceneRecursive, while the object still names the scene that lists it.
  go.scene().RemoveRoot(root);
  persistentScene_->AddRoot(root);
  go.SetSceneRecursive(*persistentScene_);
}

}  // namespace gw
