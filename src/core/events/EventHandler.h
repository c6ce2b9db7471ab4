// One subscribed handler of a notification slot: the callable plus its identity (HandlerIdentity.h).
// Built from an owner and one of its member functions, from a free function, or from any other callable,
// which then gets a fresh identity: keep that handler object (copies share the identity) to remove it.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/events/HandlerIdentity.h"

namespace gw {

template <typename... Args>
class EventHandler {
 public:
  using Callback = std::function<void(Args...)>;

  template <typename Owner, typename Method>
  requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner&, Args...>
  EventHandler(Owner& owner, Method method)
      : identity_(HandlerIdentity::Of(owner, method)), callback_([target = &owner, method](Args... args) {
          std::invoke(method, *target, std::forward<Args>(args)...);
        }) {}

  template <typename Owner, typename Method>
  requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner&, Args...>
  EventHandler(Owner* owner, Method method) : EventHandler(*owner, method) {}

  template <typename Function>
  requires std::is_function_v<Function> && std::is_invocable_v<Function*, Args...> EventHandler(
      Function* function)  // NOLINT(google-explicit-constructor): `slot += &FreeFunction`
      : identity_(HandlerIdentity::Of(function)), callback_(function) {}

  explicit EventHandler(Callback callback)
      : identity_(HandlerIdentity::Unique()), callback_(std::move(callback)) {}

  void operator()(Args... args) const { callback_(std::forward<Args>(args)...); }

  const HandlerIdentity& identity() const { return identity_; }
  friend bool operator==(const EventHandler& a, const EventHandler& b) { return a.identity_ == b.identity_; }

 private:
  HandlerIdentity identity_;
  Callback callback_;
};

}  // namespace gw
