#include "platform/ui/SceneEvent.h"

#include <exception>

#include "platform/log/Debug.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/GameObject.h"

namespace gw {
namespace {

// The method on the target itself, or else on another behaviour of the same object, so a file may name
// the object's first behaviour and still reach the one that declares the method.
Behaviour* FindHandler(Behaviour& target, const std::string& method, const NamedMethod*& found) {
  found = target.type().FindMethod(method);
  if (found) return &target;
  for (const auto& component : target.gameObject().components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (!behaviour) continue;
    found = behaviour->type().FindMethod(method);
    if (found) return behaviour;
  }
  return nullptr;
}

template <typename F>
void RunGuarded(const std::string& what, F&& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    Debug::LogError("Event handler " + what + " threw: " + e.what());
  } catch (...) {
    Debug::LogError("Event handler " + what + " threw: unknown exception");
  }
}

std::string ExpectedArgumentText(ArgumentType type) {
  if (type == ArgumentType::None) return "no argument";
  return "an argument of type " + std::string(ArgumentTypeName(type));
}

std::string GivenArgumentText(ArgumentType type) {
  if (type == ArgumentType::None) return "none";
  return "one of type " + std::string(ArgumentTypeName(type));
}

void InvokeCall(const SceneEventCall& call) {
  Behaviour* target = call.target.get();
  if (!target) {
    // A target destroyed on purpose (a finished hint) is no fault; a call that never had one is.
    if (!call.target.expired()) Debug::LogWarning("Event call '" + call.method + "' has no target");
    return;
  }
  const NamedMethod* method = nullptr;
  Behaviour* handler = FindHandler(*target, call.method, method);
  if (!handler) {
    Debug::LogWarning("Event call: '" + target->name() + "' has no method '" + call.method + "'");
    return;
  }
  if (method->parameter != call.argument.type) {
    Debug::LogWarning("Event call: '" + target->name() + "' method '" + call.method + "' expects " +
                      ExpectedArgumentText(method->parameter) + ", but the call gives " +
                      GivenArgumentText(call.argument.type));
    return;
  }
  RunGuarded(handler->type().name + "." + call.method, [&] { method->call(*handler, call.argument); });
}

}  // namespace

void SceneEvent::Invoke() {
  // Copies: a handler may add or remove calls and listeners while the event runs.
  const std::vector<SceneEventCall> authored = calls;
  const std::vector<Listener> listeners = listeners_;
  for (const SceneEventCall& call : authored) InvokeCall(call);
  for (const Listener& listener : listeners) RunGuarded("listener", listener.call);
}

}  // namespace gw
