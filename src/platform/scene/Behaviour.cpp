/*
 * Derives one effective state, enabledState_, from the enabled flag, the object's activity, and
 * whether the behaviour has awoken or been destroyed. Flag and hierarchy changes both end in
 * RefreshEnabledState, which calls OnEnable or OnDisable only when that state flips. Timers and
 * routines are passed on to the current World.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/World.h"

namespace gw {

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake only the flag is stored; the first activation applies it.
  if (awoken_) RefreshEnabledState();
}

void Behaviour::OnHierarchyActivation(bool active) {
  if (destroyed_) return;
  if (active && !awoken_) {
    // Set before the call, so a nested activation cannot run Awake twice.
    awoken_ = true;
    World::Guarded(*this, "Awake", [this] { Awake(); });
  }
  // Deactivating the object stops routines here; SetEnabled(false) does not take this path.
  if (!active) World::Current().StopAllRoutines(*this);
  RefreshEnabledState();
}

void Behaviour::RefreshEnabledState() {
  const bool shouldBeEnabled = !destroyed_ && awoken_ && enabled_ && gameObject().activeInHierarchy();
  if (shouldBeEnabled == enabledState_) return;
  // Stored before the callbacks, so a SetEnabled call made inside one compares against the new
  // state.
  enabledState_ = shouldBeEnabled;
  World::Current().RefreshPhaseCallbacks(*this);
  if (shouldBeEnabled) {
    World::Guarded(*this, "OnEnable", [this] { OnEnable(); });
    if (!started_) World::Current().QueueStart(*this);
  } else {
    World::Guarded(*this, "OnDisable", [this] { OnDisable(); });
  }
}

void Behaviour::OnComponentDestroy() {
  if (destroyed_) return;
  if (enabledState_) {
    enabledState_ = false;
    World::Current().RefreshPhaseCallbacks(*this);
    World::Guarded(*this, "OnDisable", [this] { OnDisable(); });
  }
  // From here on RefreshEnabledState can only yield false, so SetEnabled(true) inside OnDestroy
  // does not bring the behaviour back.
  destroyed_ = true;
  World& world = World::Current();
  world.StopAllRoutines(*this);
  world.CancelInvoke(*this, {});
  if (awoken_) World::Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
  world.UnregisterBehaviour(*this);
}

void Behaviour::Invoke(std::string_view methodName, float delaySeconds) {
  World::Current().Invoke(*this, methodName, delaySeconds, 0.f);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds) {
  World::Current().Invoke(*this, methodName, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() {
  World::Current().CancelInvoke(*this, {});
}
void Behaviour::CancelInvoke(std::string_view methodName) {
  World::Current().CancelInvoke(*this, methodName);
}
bool Behaviour::IsInvoking() const {
  return World::Current().IsInvoking(*this, {});
}
bool Behaviour::IsInvoking(std::string_view methodName) const {
  return World::Current().IsInvoking(*this, methodName);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return World::Current().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopCoroutine(const RoutineHandle& handle) {
  World::Current().StopRoutine(*this, handle);
}
void Behaviour::StopAllCoroutines() {
  World::Current().StopAllRoutines(*this);
}

}  // namespace gw
