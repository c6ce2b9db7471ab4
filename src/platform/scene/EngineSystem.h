// The interface of services that take part in the engine's frame at fixed points (input, physics, UI
// events, presenting the frame). It lives below the app layer so that those services depend only on the
// scene layer, not on the engine that drives them.
#pragma once

namespace gw {

// Every hook is optional.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameInput() {}
  // Runs after FixedUpdate in each fixed step: the physics step and its trigger callbacks.
  virtual void OnFixedStep() {}
  virtual void OnRender() {}
};

}  // namespace gw
