// A notification slot: an ordered list of handlers with identity. Add appends, Remove takes back the last
// handler equal to the one given (same owner and method; nothing happens when there is none), Invoke
// calls every handler in subscription order. The list is immutable once published and replaced on every
// change, so Invoke walks the snapshot it took when the raise began: handlers that subscribe or
// unsubscribe during a raise change the next raise, not this one. The store decides how a new list is
// published (Event.h: plain, main thread; AtomicEvent.h: lock-free compare-and-swap).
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
    store_.Update([&](const Snapshot& current) {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      next->push_back(handler);
      return Snapshot(std::move(next));
    });
  }
  void Remove(const Handler& handler) {
    store_.Update([&](const Snapshot& current) {
      if (!current) return current;
      const auto last = std::find(current->rbegin(), current->rend(), handler);
      if (last == current->rend()) return current;
      auto next = std::make_shared<List>(*current);
      next->erase(next->begin() + (std::distance(last, current->rend()) - 1));
      return Snapshot(std::move(next));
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
