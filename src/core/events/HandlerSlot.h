// A notification slot: an ordered list of handlers with identity. Add appends, Remove takes back the last
// handler equal to the one given (same owner and method; nothing happens when there is none), Invoke
// calls every handler in subscription order. A published list is never changed while anyone holds it, so
// Invoke walks the snapshot it took when the raise began: handlers that subscribe or unsubscribe during a
// raise change the next raise, not this one. The store decides how a change is published (Event.h: in
// place when no raise holds the list, else on a copy; AtomicEvent.h: a copy published by lock-free
// compare-and-swap).
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/EventHandler.h"

namespace gw {

template <template <typename> class Store, typename... Args>
class HandlerSlot {
 public:
  using Handler = EventHandler<Args...>;
  using List = std::vector<Handler>;
  using Snapshot = std::shared_ptr<const List>;

  void Add(Handler handler) {
    store_.Modify([&](List& list) {
      list.push_back(handler);
      return true;
    });
  }
  void Remove(const Handler& handler) {
    store_.Modify([&](List& list) {
      const auto last = std::find(list.rbegin(), list.rend(), handler);
      if (last == list.rend()) return false;
      list.erase(std::next(last).base());
      return true;
    });
  }

  // Add(owner, &Owner::Method) with the owner by reference or pointer.
  template <typename Owner, typename Method>
  requires std::constructible_from<Handler, Owner, Method>
  void Add(Owner&& owner, Method method) { Add(Handler(std::forward<Owner>(owner), method)); }
  template <typename Owner, typename Method>
  requires std::constructible_from<Handler, Owner, Method>
  void Remove(Owner&& owner, Method method) { Remove(Handler(std::forward<Owner>(owner), method)); }

  HandlerSlot& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  HandlerSlot& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  void Invoke(Args... args) const {
    const Snapshot snapshot = store_.Load();
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler(args...);
  }

  size_t HandlerCount() const {
    const Snapshot snapshot = store_.Load();
    return snapshot ? snapshot->size() : 0;
  }

 private:
  Store<List> store_;
};

}  // namespace gw
