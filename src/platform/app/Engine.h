// The engine tick: one function that runs a whole frame in the fixed order (input, fixed steps with
// physics and triggers, Update, delayed calls and routines, tweens, LateUpdate, render, end-of-frame
// destroys and scene loads). The window app, the headless runner and the tests all drive the game
// through it. Systems such as input, physics and rendering plug into their phases.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace gw {

class PhysicsWorld;

class Engine {
 public:
  static constexpr float kMaxFrameTime = 0.1f;

  explicit Engine(uint32_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame of `deltaTime` seconds (capped, so a stall does not explode the simulation).
  void Tick(float deltaTime);
  // Runs `frames` frames of a fixed duration, as headless runs and tests do.
  void Run(int frames, float deltaTime = 1.f / 60.f);
  void RunSeconds(float seconds, float deltaTime = 1.f / 60.f);

  void AddSystem(EngineSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(EngineSystem& system);

  World& world() { return world_; }
  TweenManager& tweens() { return tweens_; }
  PhysicsWorld& physics() { return *physics_; }

 private:
  // The world goes first, while tweens still exist for its OnDisable/OnDestroy handlers.
  TweenManager tweens_;
  // Outlives the world, whose colliders leave it as they are destroyed.
  std::unique_ptr<PhysicsWorld> physics_;
  World world_;
  std::vector<EngineSystem*> systems_;
};

}  // namespace gw
