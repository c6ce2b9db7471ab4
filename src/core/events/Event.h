// gw::Event<Args...>: the game's notification slot, for main-thread use (subscriptions are plain
// read-modify-write, no locking). See HandlerSlot.h for add, remove and raise; typical use:
//   EventManager::SetWin.Add(*this, &GameManager::SetWin);     // in OnEnable
//   EventManager::SetWin.Remove(*this, &GameManager::SetWin);  // in OnDisable
//   EventManager::SetWin.Invoke();
#pragma once

#include <memory>

#include "core/events/HandlerSlot.h"

namespace gw {

// Edits the handler list in place while no raise holds it (the usual case: subscriptions from OnEnable
// and OnDisable), so a change costs no copy; a list a raise is walking is copied first and the copy
// replaces it by plain assignment.
template <typename List>
class CopyOnWriteStore {
 public:
  std::shared_ptr<const List> Load() const { return list_; }
  // `edit(List&)` returns whether it changed the list.
  template <typename Edit>
  void Modify(Edit&& edit) {
    if (list_ && list_.use_count() == 1) {
      edit(*list_);
      return;
    }
    List next = list_ ? *list_ : List{};
    if (edit(next)) list_ = std::make_shared<List>(std::move(next));
  }

 private:
  std::shared_ptr<List> list_;
};

template <typename... Args>
using Event = HandlerSlot<CopyOnWriteStore, Args...>;

}  // namespace gw
