// A behaviour: a component with the engine lifecycle. Awake runs once when its object is first active;
// OnEnable/OnDisable pair up with the enabled flag and the object's activity; Start runs once before the
// first Update; Update, FixedUpdate and LateUpdate run every frame (or fixed step) while active and
// enabled; OnDestroy runs when the object or component is destroyed. Behaviours also own their delayed
// calls (Invoke by method name) and resumable routines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace gw {

class Collider;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return enabledState_; }

  // Lower orders run first within a phase; equal orders run in scene order.
  virtual int ExecutionOrder() const { return 0; }

  // Delayed calls by method name; the method must be declared in the type's `Methods` list.
  void Invoke(std::string_view methodName, float delaySeconds);
  void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

  // Resumable routines; they run until the first wait at once and stop when this behaviour is destroyed
  // or its object is deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Trigger callbacks, delivered by the physics layer during the fixed step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;
  // Reads which of the protected callbacks a type overrides.
  template <typename T>
  friend constexpr uint8_t FrameCallbacksOf();

  void OnHierarchyActivation(bool active) override;
  void OnComponentDestroy() override;
  void RefreshEnabledState();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;
  bool destroyed_ = false;
  // Where the world lists it: its slot in the phase list, or in the list of those joining at the next
  // phase. Lets the world take it out without a search.
  static constexpr size_t kUnlisted = ~size_t{0};
  size_t listIndex_ = kUnlisted;
  bool listPending_ = false;
};

}  // namespace gw
