// Shared fixture for scene tests: a fresh engine per test and the journal that the lifecycle recorders of
// the test write into (support/LifecycleJournal.h), so tests can assert the exact order the engine produced.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "support/LifecycleJournal.h"
#include "support/ThreeLevelHierarchy.h"

namespace gw::testing {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { LifecycleRecorder::journal = &journal; }
  ~SceneTest() override { LifecycleRecorder::journal = nullptr; }

  LifecycleRecorder& AddRecorder(GameObject& go, std::string label) {
    LifecycleRecorder::nextLabel = std::move(label);
    return go.AddComponent<LifecycleRecorder>();
  }
  Journal Only(std::string_view suffix) const { return EntriesEndingWith(journal, suffix); }
  // A three-level hierarchy whose objects record as "p", "c" and "g", with their waking cleared away.
  ThreeLevelHierarchy RecordedHierarchy() {
    const ThreeLevelHierarchy objects = CreateThreeLevelHierarchy();
    AddRecorder(objects.parent, "p");
    AddRecorder(objects.child, "c");
    AddRecorder(objects.grandchild, "g");
    journal.clear();
    return objects;
  }

  Journal journal;
  Engine engine;
  static constexpr float kFrame = 1.f / 60.f;
};

}  // namespace gw::testing
