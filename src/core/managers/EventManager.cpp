#include "core/managers/EventManager.h"

namespace Managers {

void EventManager::StartListening(const std::string& eventName, const Listener& listener) {
  I().eventDictionary[eventName].Add(listener);
}

void EventManager::StopListening(const std::string& eventName, const Listener& listener) {
  auto& dictionary = I().eventDictionary;
  const auto it = dictionary.find(eventName);
  if (it != dictionary.end()) it->second.Remove(listener);
}

void EventManager::TriggerEvent(const std::string& eventName, const Message& message) {
  auto& dictionary = I().eventDictionary;
  const auto it = dictionary.find(eventName);
  // Invoke walks a snapshot, and map entries stay put when a listener registers a new name meanwhile.
  if (it != dictionary.end()) it->second.Invoke(message);
}

}  // namespace Managers
