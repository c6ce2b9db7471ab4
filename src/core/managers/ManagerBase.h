// Base of a scene service that holds one state value and tells listeners when it changes. State is for
// the class and its subclasses; SetState stores the new value, then raises OnStateChange. OnStateChange
// accepts subscriptions from any thread (lock-free publication, AtomicEvent.h).
#pragma once

#include <utility>

#include "core/events/AtomicEvent.h"
#include "core/singleton/Singleton.h"

namespace Managers {

template <typename T, typename TStateType>
class ManagerBase : public Tessaly::Core::Singleton<T> {
 public:
  using OnStateChangeHandler = gw::EventHandler<>;

  // Abstract: only concrete managers are made.
  ~ManagerBase() override = 0;

  virtual void SetState(TStateType newState) {
    State = std::move(newState);
    OnStateChange.Invoke();
  }

  gw::AtomicEvent<> OnStateChange;

 protected:
  ManagerBase() = default;

  TStateType State{};
};

template <typename T, typename TStateType>
ManagerBase<T, TStateType>::~ManagerBase() = default;

}  // namespace Managers
