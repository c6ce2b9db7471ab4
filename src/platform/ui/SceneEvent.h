// An authored event with no arguments: an ordered list of calls written in data files (a behaviour plus
// the name of a method it declares in its `Methods` list), followed by the listeners code adds at run
// time. Buttons fire one when clicked; other behaviours can hold one for scene reactions wired by level
// authors. Copying an event (as Instantiate does) copies the authored calls only: code listeners belong
// to the instance they were added to.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {

struct SceneEventCall {
  Ref<Behaviour> target;
  std::string method;

  static void Fields(FieldList<SceneEventCall>& f) {
    f.field("target", &SceneEventCall::target);
    f.field("method", &SceneEventCall::method);
  }
};

class SceneEvent {
 public:
  static void Fields(FieldList<SceneEvent>& f) { f.field("calls", &SceneEvent::calls); }

  SceneEvent() = default;
  SceneEvent(const SceneEvent& other) : calls(other.calls) {}
  SceneEvent& operator=(const SceneEvent& other) {
    calls = other.calls;
    return *this;
  }

  // A listener without an owner; only RemoveAllListeners takes it back.
  void AddListener(std::function<void()> listener) { listeners_.push_back({nullptr, std::move(listener)}); }
  // A listener that RemoveListeners(owner) takes back.
  template <typename Owner>
  void AddListener(const Owner& owner, std::function<void()> listener) {
    listeners_.push_back({OwnerKey(owner), std::move(listener)});
  }
  template <typename Owner>
  void RemoveListeners(const Owner& owner) {
    const void* key = OwnerKey(owner);
    std::erase_if(listeners_, [key](const Listener& l) { return l.owner == key; });
  }
  // Code listeners only; the authored calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // The authored calls in order, then the listeners in the order they were added. A call whose target is
  // gone or lacks the method is a warning; a throwing handler is an error line and the others still run.
  void Invoke();

  std::vector<SceneEventCall> calls;

 private:
  struct Listener {
    const void* owner;
    std::function<void()> call;
  };

  template <typename Owner>
  static const void* OwnerKey(const Owner& owner) {
    if constexpr (std::is_pointer_v<Owner>) {
      return OwnerKey(*owner);
    } else if constexpr (std::is_polymorphic_v<Owner>) {
      return dynamic_cast<const void*>(&owner);
    } else {
      return &owner;
    }
  }

  std::vector<Listener> listeners_;
};

}  // namespace gw
