// gw::Event<Args...>: the game's notification slot, for main-thread use (subscriptions are plain
// read-modify-write, no locking). See HandlerSlot.h for add, remove and raise; typical use:
//   EventManager::SetWin.Add(*this, &GameManager::SetWin);     // in OnEnable
//   EventManager::SetWin.Remove(*this, &GameManager::SetWin);  // in OnDisable
//   EventManager::SetWin.Invoke();
#pragma once

#include <memory>

#include "core/events/HandlerSlot.h"

namespace gw {

// Publishes a new handler list by plain assignment.
template <typename List>
class CopyOnWriteStore {
 public:
  std::shared_ptr<const List> Load() const { return list_; }
  template <typename Edit>
  void Update(Edit&& edit) {
    list_ = edit(list_);
  }

 private:
  std::shared_ptr<const List> list_;
};

template <typename... Args>
using Event = HandlerSlot<CopyOnWriteStore, Args...>;

}  // namespace gw
