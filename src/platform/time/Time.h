// Frame and fixed-step time as the game reads it. The engine tick advances it; inside the fixed steps
// deltaTime() reads the fixed step, as physics-rate code expects.
#pragma once

namespace gw {

struct TimeState {
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
  float fixedDeltaTime = 0.02f;
  float time = 0.f;
  float fixedTime = 0.f;
  float timeScale = 1.f;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;

  static float deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
  static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
  static float fixedDeltaTime() { return state_.fixedDeltaTime; }
  static float time() { return state_.inFixedStep ? state_.fixedTime : state_.time; }
  static float fixedTime() { return state_.fixedTime; }
  static float timeScale() { return state_.timeScale; }
  static int frameCount() { return state_.frameCount; }
  static bool inFixedTimeStep() { return state_.inFixedStep; }

  static void SetTimeScale(float scale) { state_.timeScale = scale < 0.f ? 0.f : scale; }

 private:
  friend class TimeDriver;

  static inline TimeState state_{};
};

// The engine tick's handle on the clock: starts frames and runs the fixed steps they owe.
class TimeDriver {
 public:
  static void Reset() { Time::state_ = TimeState{}; }

  // Starts a frame of the given real duration; returns how many fixed steps are due in it.
  static int BeginFrame(float unscaledDeltaTime, int maxFixedSteps = 8);
  static void BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace gw
