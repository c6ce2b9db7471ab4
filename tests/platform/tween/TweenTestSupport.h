// Shared helpers of the tween tests: a fresh manager per test, fixed-step frames, float tweens on a local
// variable and a log of callback names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace gw {

class TweenTestBase : public ::testing::Test {
 protected:
  // Quarter-second frames keep every time in these tests exact in binary floating point.
  static constexpr float kFrame = 0.25f;

  void Frames(int count, float deltaTime = kFrame) {
    for (int i = 0; i < count; ++i) manager.Update(deltaTime);
  }

  static Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
  }

  Tween::Callback Note(std::string name) {
    return [this, name = std::move(name)] { log.push_back(name); };
  }

  TweenManager manager;
  std::vector<std::string> log;
};

}  // namespace gw
