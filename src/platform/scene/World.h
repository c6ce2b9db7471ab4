// The World owns everything that lives in scenes: game objects, the loaded scenes, the behaviour
// registry that the frame phases walk, the end-of-frame destroy queue, pending scene loads, and the
// behaviours' delayed calls and routines. One World is current at a time; the engine tick (and tests)
// create one and drive its phases in the frame order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

namespace gw {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // ---- objects ----
  GameObject& CreateObject(std::string name, Scene* scene = nullptr);
  void Destroy(Object& object, float delaySeconds = 0.f);
  void DestroyImmediate(Object& object);
  // Deep copy of an object tree with its components; references inside the tree point into the copy.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                          bool instantiateInWorldSpace = false);
  GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  // Every object of the loaded scenes, scene by scene, each tree depth first.
  template <typename Visit>
  void ForEachObject(Visit&& visit) const;

  // Suspends Awake/OnEnable of everything created while alive; on release the new objects wake in
  // creation order. Lets loaders and injection fill a whole tree before any of it runs.
  class AwakeBarrier {
   public:
    explicit AwakeBarrier(World& world);
    ~AwakeBarrier() { Release(); }
    AwakeBarrier(const AwakeBarrier&) = delete;
    AwakeBarrier& operator=(const AwakeBarrier&) = delete;
    void Release();

   private:
    World* world_;
  };

  // ---- scenes ----
  Scene& activeScene() const { return *activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene& GetSceneAt(int index) const { return *scenes_.at(static_cast<size_t>(index)); }
  void SetBuildList(std::vector<SceneDefinition> scenes) { buildList_ = std::move(scenes); }
  const std::vector<SceneDefinition>& buildList() const { return buildList_; }
  // Both load at the end of the frame, replacing the loaded scenes. An unknown scene is a load failure
  // naming `requestedBy` (who asked, such as "BootLoader on 'Boot/Boot Loader'") when given.
  void LoadScene(std::string_view name, std::string_view requestedBy = {});
  void LoadScene(int buildIndex, std::string_view requestedBy = {});
  // A scene that could not be loaded: logged as an error and kept, so the runners can end a headless run
  // with a failure and show the player what went wrong instead of an empty world.
  void ReportLoadFailure(std::string message);
  const std::vector<std::string>& loadFailures() const { return loadFailures_; }
  bool IsSceneLoadPending() const { return pendingLoad_ >= 0; }
  // Moves the object's root to the scene that survives loads.
  void DontDestroyOnLoad(GameObject& object);
  Scene* persistentScene() const { return persistentScene_.get(); }
  // Called during every scene load once the scene's objects exist, before any of them wakes (injection).
  int AddScenePopulatedListener(std::function<void(Scene&)> listener) {
    scenePopulated_.emplace_back(++nextListenerId_, std::move(listener));
    return nextListenerId_;
  }
  void RemoveScenePopulatedListener(int id) {
    std::erase_if(scenePopulated_, [id](const auto& entry) { return entry.first == id; });
  }
  // Called after every scene load, once the new scene's objects are awake.
  void AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    sceneLoaded_.push_back(std::move(listener));
  }

  // ---- frame phases, in the order the engine tick calls them ----
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunDelayedCalls();
  void RunLateUpdate();
  void EndOfFrame();

  // ---- behaviour services ----
  void Invoke(Behaviour& owner, std::string_view methodName, float delay, float repeat);
  void CancelInvoke(const Behaviour& owner, std::string_view methodName);  // empty name: all
  bool IsInvoking(const Behaviour& owner, std::string_view methodName) const;
  RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(const Behaviour& owner, const RoutineHandle& handle);
  void StopAllRoutines(const Behaviour& owner);

  // Runs a game callback, turning an escaping exception into an error line so one faulty behaviour
  // cannot stop the frame.
  template <typename F>
  static void Guarded(const Component& where, std::string_view what, F&& callback);

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;

  struct DelayedCall {
    Ref<Behaviour> owner;
    const Behaviour* ownerKey;
    std::string method;
    float dueTime;
    float repeat;
    bool cancelled = false;
  };
  struct RoutineEntry {
    Ref<Behaviour> owner;
    const Behaviour* ownerKey;
    uint64_t id;
    Routine::Handle handle;
    int lastResumeFrame;
    bool running = false;
    bool stopped = false;
  };
  struct DelayedDestroy {
    std::weak_ptr<void> life;
    Object* object;
    float dueTime;
  };

  static void ReportException(const Component& where, std::string_view what, std::string_view error);
  void OnComponentAttached(Component& component);
  void RegisterBehaviour(Behaviour& behaviour);
  void UnregisterBehaviour(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void MergePendingBehaviours();
  // Keeps the phases' entry for the behaviour in step with whether it is active and enabled.
  void RefreshPhaseCallbacks(const Behaviour& behaviour);
  template <typename Phase>
  void RunPhase(std::string_view what, uint8_t callback, Phase&& phase);

  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void NotifyDestroyed(GameObject& object);
  void ReleaseObject(GameObject& object);
  void ProcessDestroyQueue();
  void ProcessSceneLoad();
  void DestroyScene(Scene& scene);
  void RunRoutines();
  void ReleaseRoutine(RoutineEntry& entry);

  GameObject& CloneTree(const GameObject& original, Transform* parent,
                        std::unordered_map<const Object*, Object*>& map);

  World* previous_ = nullptr;

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistentScene_;
  Scene* activeScene_ = nullptr;
  std::vector<SceneDefinition> buildList_;
  int pendingLoad_ = -1;
  std::vector<std::string> loadFailures_;
  std::vector<std::pair<int, std::function<void(Scene&)>>> scenePopulated_;
  int nextListenerId_ = 0;
  std::vector<std::function<void(Scene&)>> sceneLoaded_;

  std::vector<Behaviour*> behaviours_;         // sorted by execution order, then creation; null = removed
  std::vector<Behaviour*> pendingBehaviours_;  // null = removed before joining
  // The frame callbacks each entry of behaviours_ overrides while it is active and enabled (0 for a hole),
  // so a phase skips the many behaviours without that callback, or switched off, without touching them.
  std::vector<uint8_t> behaviourCallbacks_;
  size_t behaviourHoles_ = 0;  // nulls in behaviours_
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Behaviour>> startBatch_;  // reused, so starting allocates nothing in steady state

  std::vector<Ref<GameObject>> destroyQueue_;
  // Stacks for the destroy walks, reused so destroying allocates nothing once they have grown.
  std::vector<Ref<GameObject>> notifiedObjects_;
  std::vector<Ref<Component>> notifiedComponents_;
  std::vector<Transform*> releasedChildren_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  // Stacks for the activation walks (GameObject::PropagateActivation), reused in the same way.
  std::vector<Ref<Component>> activationComponents_;
  std::vector<Ref<GameObject>> activationChildren_;
  std::vector<Ref<GameObject>> destroyBatch_;
  std::vector<Ref<Component>> componentDestroyBatch_;
  std::vector<DelayedDestroy> delayedDestroys_;

  int barrierDepth_ = 0;
  std::vector<Ref<Component>> deferredActivation_;

  std::vector<DelayedCall> delayedCalls_;
  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutineId_ = 1;
};

// ---- the usual free functions on the current world ----

inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool instantiateInWorldSpace = false) {
  return World::Current().Instantiate(original, parent, instantiateInWorldSpace);
}
inline GameObject& Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
  return World::Current().Instantiate(original, position, rotation, parent);
}
// Copies the component's whole object and returns the matching component of the copy.
template <typename T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr) {
  const auto& components = original.gameObject().components();
  size_t index = 0;
  while (components[index].get() != &original) ++index;
  GameObject& copy = World::Current().Instantiate(original.gameObject(), parent);
  return static_cast<T&>(*copy.components()[index]);
}
inline void Destroy(Object& object, float delaySeconds = 0.f) {
  World::Current().Destroy(object, delaySeconds);
}
inline void DestroyImmediate(Object& object) {
  World::Current().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject& object) {
  World::Current().DontDestroyOnLoad(object);
}

// Active objects only (components of objects active in the hierarchy, enabled or not), in scene order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> result;
  World::Current().ForEachObject([&](GameObject& go) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (T* c : go.GetComponents<T>()) result.push_back(c);
  });
  return result;
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  World::Current().ForEachObject([&](GameObject& go) {
    if (found || (!includeInactive && !go.activeInHierarchy())) return;
    found = go.GetComponent<T>();
  });
  return found;
}

// ---- templates ----

template <typename Visit>
void World::ForEachObject(Visit&& visit) const {
  auto walk = [&](auto& self, Transform& t) -> void {
    visit(t.gameObject());
    for (Transform* child : t.children()) self(self, *child);
  };
  for (const auto& scene : scenes_) {
    for (Transform* root : scene->roots()) walk(walk, *root);
  }
  if (persistentScene_) {
    for (Transform* root : persistentScene_->roots()) walk(walk, *root);
  }
}

template <typename F>
void World::Guarded(const Component& where, std::string_view what, F&& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    ReportException(where, what, e.what());
  } catch (...) {
    ReportException(where, what, "unknown exception");
  }
}

}  // namespace gw
