// An authored event: an ordered list of calls written in data files (a behaviour plus the name of a method
// it declares in its `Methods` list), followed by the listeners code adds at run time. Buttons fire one when
// clicked; other behaviours can hold one for scene reactions wired by level authors. Copying an event (as
// Instantiate does) copies the authored calls only: code listeners belong to the instance they were added to.
//
// A call may carry one value for a method that takes an int, float, bool or string argument:
//   {"target": {"ref": "steps"}, "method": "StartNextOnBoardingStep", "argument": {"type": "Int", "int": 2}}
// `type` names the value's type and the field of that name ("int", "float", "bool", "string") holds it; a
// call without "argument" gives none. A call whose value does not match what the method takes (a missing
// value, a value of another type, or a value for a method that takes none) is not made: a warning names
// the object, the method and the type the method expects.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"

namespace gw {

struct SceneEventCall {
  SceneEventCall() = default;
  SceneEventCall(Ref<Behaviour> callTarget, std::string methodName, MethodArgument value = {})
      : target(std::move(callTarget)), method(std::move(methodName)), argument(std::move(value)) {}

  Ref<Behaviour> target;
  std::string method;
  MethodArgument argument;

  static void Fields(FieldList<SceneEventCall>& f) {
    f.field("target", &SceneEventCall::target);
    f.field("method", &SceneEventCall::method);
    f.field("argument", &SceneEventCall::argument);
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

  // The authored calls in order, then the listeners in the order they were added. A call whose target has
  // been destroyed is skipped quietly (the object is gone, as a finished hint is); one with no target, a
  // target lacking the method or the wrong argument is a warning; a throwing handler is an error line and the
  // others still run.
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
