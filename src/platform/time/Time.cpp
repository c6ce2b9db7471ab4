#include "platform/time/Time.h"

namespace gw {

int TimeDriver::BeginFrame(float unscaledDeltaTime, int maxFixedSteps) {
  auto& s = Time::state_;
  s.unscaledDeltaTime = unscaledDeltaTime;
  s.deltaTime = unscaledDeltaTime * s.timeScale;
  s.time += s.deltaTime;
  s.frameCount += 1;
  // A small slack keeps 0.02 s frames from losing a step to float rounding.
  constexpr float kSlack = 1e-5f;
  int due = 0;
  float next = s.fixedTime;
  while (next + s.fixedDeltaTime <= s.time + kSlack && due < maxFixedSteps) {
    next += s.fixedDeltaTime;
    ++due;
  }
  // After a long stall the clock drops the steps it cannot afford instead of spiralling.
  if (due == maxFixedSteps && next + s.fixedDeltaTime <= s.time)
    s.fixedTime = s.time - due * s.fixedDeltaTime;
  return due;
}

void TimeDriver::BeginFixedStep() {
  Time::state_.fixedTime += Time::state_.fixedDeltaTime;
  Time::state_.inFixedStep = true;
}
void TimeDriver::EndFixedStep() {
  Time::state_.inFixedStep = false;
}

}  // namespace gw
