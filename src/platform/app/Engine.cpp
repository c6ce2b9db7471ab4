/*
 * Runs whole frames by calling the time driver, the systems, the world and the tweens in one fixed
 * order. Tick is a single frame, and Run and RunSeconds repeat it. The clock and the random
 * generator are static state outside the engine, so constructing one resets both.
 */
#include "platform/app/Engine.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace gw {

Engine::Engine(uint32_t seed) : physics_(std::make_unique<PhysicsWorld>()) {
  TimeDriver::Reset();
  Random::InitState(seed);
  // Physics is added first, so its hooks run before those of systems added later.
  AddSystem(*physics_);
}

Engine::~Engine() {
  TimeDriver::Reset();
}

void Engine::RemoveSystem(EngineSystem& system) {
  std::erase(systems_, &system);
}

void Engine::Tick(float deltaTime) {
  const int fixedSteps = TimeDriver::BeginFrame(std::clamp(deltaTime, 0.f, kMaxFrameTime));
  for (EngineSystem* s : systems_) s->OnFrameInput();
  world_.RunStarts();
  for (int i = 0; i < fixedSteps; ++i) {
    TimeDriver::BeginFixedStep();
    world_.RunFixedUpdate();
    for (EngineSystem* s : systems_) s->OnFixedStep();
    TimeDriver::EndFixedStep();
  }
  world_.RunStarts();
  world_.RunUpdate();
  world_.RunDelayedCalls();
  tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime());
  world_.RunLateUpdate();
  for (EngineSystem* s : systems_) s->OnRender();
  physics_->ReleaseDestroyed();
  world_.EndOfFrame();
}

void Engine::Run(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) Tick(deltaTime);
}

void Engine::RunSeconds(float seconds, float deltaTime) {
  // Adding 0.5 rounds to the nearest frame: 0.99 s at 0.1 s gives 10.4, cut to 10 frames. The
  // frame time must not be zero.
  const int frames = static_cast<int>(seconds / deltaTime + 0.5f);
  Run(frames, deltaTime);
}

}  // namespace gw
