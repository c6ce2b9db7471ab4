// A string-keyed notification registry: listeners register under an event name and receive a message
// dictionary when that name is triggered. A scene service (Singleton), reached through I() by the static
// functions, so the first use creates it. Kept available for tools; the game itself uses ::EventManager.
#pragma once

#include <any>
#include <map>
#include <string>

#include "core/events/Event.h"
#include "core/singleton/Singleton.h"

namespace Managers {

class EventManager : public Tessaly::Core::Singleton<EventManager> {
 public:
  using Message = std::map<std::string, std::any>;
  using Listeners = gw::Event<const Message&>;
  using Listener = Listeners::Handler;

  // An unknown name starts from an empty list.
  static void StartListening(const std::string& eventName, const Listener& listener);
  // Removes the listener when the name is registered; the name stays registered, possibly with none.
  static void StopListening(const std::string& eventName, const Listener& listener);
  // Calls every listener of the name with the message; an unknown name or an empty list does nothing.
  static void TriggerEvent(const std::string& eventName, const Message& message);

 private:
  // Exists from construction, so an instance that was never awoken still works.
  std::map<std::string, Listeners, std::less<>> eventDictionary;
};

}  // namespace Managers
