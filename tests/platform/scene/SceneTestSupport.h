// Shared fixture for scene tests: a fresh engine per test and a behaviour that records its lifecycle calls
// into one journal, so tests can assert the exact order the engine produced.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace gw::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
 public:
  static inline Journal* journal = nullptr;
  static inline std::string nextLabel = "?";
  std::string label = nextLabel;
  int order = 0;

  static void Fields(FieldList<Recorder>& f) {
    f.field("label", &Recorder::label).field("order", &Recorder::order);
  }

  int ExecutionOrder() const override { return order; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { Recorder::journal = &journal; }
  ~SceneTest() override { Recorder::journal = nullptr; }

  Recorder& AddRecorder(GameObject& go, std::string label) {
    Recorder::nextLabel = std::move(label);
    return go.AddComponent<Recorder>();
  }
  // Journal entries that end with `suffix`, in order.
  Journal Only(const std::string& suffix) const {
    Journal result;
    for (const auto& line : journal) {
      if (line.size() >= suffix.size() &&
          line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
        result.push_back(line);
      }
    }
    return result;
  }

  Journal journal;
  Engine engine;
  static constexpr float kFrame = 1.f / 60.f;
};

}  // namespace gw::testing
