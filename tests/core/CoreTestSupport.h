// Shared fixture for the core framework tests: a fresh engine (and so a fresh World with a seeded random
// source) per test, and objects made with a lifecycle recorder (support/LifecycleJournal.h) that writes into
// the test's journal.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Engine.h"
#include "support/LifecycleJournal.h"

namespace CoreTests {

using gw::testing::Journal;
using gw::testing::LifecycleRecorder;

class CoreTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  CoreTest() { LifecycleRecorder::journal = &journal; }
  ~CoreTest() override { LifecycleRecorder::journal = nullptr; }

  gw::GameObject& CreateNoted(const std::string& name, gw::Transform* parent = nullptr) {
    gw::GameObject& object = gw::GameObject::Create(name);
    if (parent) object.transform().SetParent(parent, false);
    LifecycleRecorder::nextLabel = name;
    object.AddComponent<LifecycleRecorder>();
    return object;
  }
  int ObjectCount() const {
    int count = 0;
    gw::World::Current().ForEachObject([&](gw::GameObject&) { ++count; });
    return count;
  }
  void NextFrame() { engine.Tick(kFrame); }

  Journal journal;
  gw::Engine engine;
};

}  // namespace CoreTests
