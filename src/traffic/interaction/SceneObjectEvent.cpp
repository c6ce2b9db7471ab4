#include "traffic/interaction/SceneObjectEvent.h"

#include <exception>

#include "platform/log/Debug.h"

void SceneObjectEvent::Invoke(gw::GameObject& argument) {
  if (!calls.empty()) {
    gw::SceneEvent authored;
    authored.calls = calls;
    authored.Invoke();
  }
  if (listeners_.empty()) return;
  // A copy: a listener may add or remove listeners while the event runs.
  const std::vector<std::function<void(gw::GameObject&)>> listeners = listeners_;
  for (const auto& listener : listeners) {
    try {
      listener(argument);
    } catch (const std::exception& e) {
      gw::Debug::LogError(std::string("Event listener threw: ") + e.what());
    }
  }
}
