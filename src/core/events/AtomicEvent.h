// gw::AtomicEvent<Args...>: a notification slot whose subscriptions may come from any thread. A change
// reads the current list, builds the new one and publishes it with a compare-and-swap, starting again
// from the fresh list when another thread got there first; nothing blocks and no change is lost. Raising
// works as with gw::Event (HandlerSlot.h).
#pragma once

#include <atomic>
#include <memory>

#include "core/events/HandlerSlot.h"

namespace gw {

// Note for ThreadSanitizer runs: libstdc++ 12's atomic<shared_ptr> releases its internal lock bit with
// relaxed order after load(), which TSan reports as a race inside the library (benign on x86-64).
template <typename List>
class AtomicStore {
 public:
  std::shared_ptr<const List> Load() const { return list_.load(std::memory_order_acquire); }
  // `edit(List&)` changes a copy and returns whether it changed anything.
  template <typename Edit>
  void Modify(Edit&& edit) {
    std::shared_ptr<const List> current = list_.load(std::memory_order_acquire);
    for (;;) {
      List copy = current ? *current : List{};
      if (!edit(copy)) return;  // nothing to change
      std::shared_ptr<const List> next = std::make_shared<const List>(std::move(copy));
      // On failure `current` receives the list another thread published; rebuild from it.
      if (list_.compare_exchange_weak(current, next, std::memory_order_acq_rel, std::memory_order_acquire)) {
        return;
      }
    }
  }

 private:
  std::atomic<std::shared_ptr<const List>> list_;
};

template <typename... Args>
using AtomicEvent = HandlerSlot<AtomicStore, Args...>;

}  // namespace gw
