// Shared fixture for the core framework tests: a fresh engine (and so a fresh World with a seeded random
// source) per test, and a behaviour that notes its enable, disable and destroy calls in one journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"

namespace CoreTests {

using Journal = std::vector<std::string>;

class JournalBehaviour : public gw::Behaviour {
 public:
  static inline Journal* journal = nullptr;
  static inline std::string nextLabel;  // read at construction, so OnEnable already knows it
  std::string label = nextLabel;

 protected:
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

class CoreTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  CoreTest() { JournalBehaviour::journal = &journal; }
  ~CoreTest() override { JournalBehaviour::journal = nullptr; }

  gw::GameObject& CreateNoted(const std::string& name, gw::Transform* parent = nullptr) {
    gw::GameObject& object = gw::GameObject::Create(name);
    if (parent) object.transform().SetParent(parent, false);
    JournalBehaviour::nextLabel = name;
    object.AddComponent<JournalBehaviour>();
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
