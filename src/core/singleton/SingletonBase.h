// The instance cache behind Singleton<T> and PersistentSingleton<T>. Each closed type has its own lock
// and cached instance. The cache is a weak handle, so an instance whose object was destroyed reads as
// empty and the next `I()` looks again: an active T in the loaded scenes, else a T on a new object named
// after T's full type name plus " (Singleton)". The persistent flavour also marks the instance's object
// to survive scene loads whenever that lookup runs. The cache is cleared when a World starts.
#pragma once

#include <mutex>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RuntimeInit.h"
#include "platform/scene/World.h"

namespace Tessaly::Core::detail {

inline constexpr const char* kSingletonNameSuffix = " (Singleton)";

template <typename T, bool Persistent>
class SingletonBase : public gw::Behaviour {
 public:
  static T& I();
  // Replaces the cached instance without taking the lock (and without marking anything persistent).
  static void SetInstance(T& instance) {
    static_cast<void>(s_Registered);
    m_Instance = &instance;
  }

 protected:
  SingletonBase() = default;

 private:
  static T& FindOrCreate();
  static void Init() { m_Instance = nullptr; }

  // Recursive so that a T whose Awake (run inside the creating AddComponent) reads I() gets itself back
  // instead of deadlocking; every caller is on the main thread anyway.
  static inline std::recursive_mutex m_Lock;
  static inline gw::Ref<T> m_Instance;
  static inline const bool s_Registered = gw::RegisterRuntimeInitializer(&Init);
};

template <typename T, bool Persistent>
T& SingletonBase<T, Persistent>::I() {
  static_cast<void>(s_Registered);
  const std::scoped_lock lock(m_Lock);
  if (!m_Instance) {
    m_Instance = &FindOrCreate();
    if constexpr (Persistent) gw::DontDestroyOnLoad(m_Instance->gameObject());
  }
  return *m_Instance;
}

template <typename T, bool Persistent>
T& SingletonBase<T, Persistent>::FindOrCreate() {
  if (T* found = gw::FindObjectOfType<T>()) return *found;
  gw::GameObject& object = gw::GameObject::Create();
  T& created = object.AddComponent<T>();
  // Named once the component is in place, as the lookup always did; T's Awake still sees the default name.
  object.SetName(gw::ComponentType::Of<T>().name + kSingletonNameSuffix);
  return created;
}

}  // namespace Tessaly::Core::detail
