// Shared fixture of the input tests: an engine with an input feed, stepped one fixed frame at a time.
#pragma once

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"

namespace gw {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { engine.AddSystem(feed); }

  void Frame(int count = 1) { engine.Run(count, 1.f / 60.f); }

  Engine engine;
  InputFeed feed;
};

}  // namespace gw
