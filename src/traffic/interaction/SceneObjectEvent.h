// An authored event that hands a scene object to its listeners (the collider that entered a trigger zone).
// Authored calls are written like a plain scene event's (a behaviour and the name of a no-argument method
// it declares) and ignore the argument; code listeners receive it.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/ui/SceneEvent.h"

namespace gw {
class GameObject;
}  // namespace gw

class SceneObjectEvent {
 public:
  static void Fields(gw::FieldList<SceneObjectEvent>& f) { f.field("calls", &SceneObjectEvent::calls); }

  SceneObjectEvent() = default;
  SceneObjectEvent(const SceneObjectEvent& other) : calls(other.calls) {}
  SceneObjectEvent& operator=(const SceneObjectEvent& other) {
    calls = other.calls;
    return *this;
  }

  void AddListener(std::function<void(gw::GameObject&)> listener) {
    listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return calls.empty() && listeners_.empty(); }

  // The authored calls in order, then the listeners in the order they were added.
  void Invoke(gw::GameObject& argument);

  std::vector<gw::SceneEventCall> calls;

 private:
  std::vector<std::function<void(gw::GameObject&)>> listeners_;
};
