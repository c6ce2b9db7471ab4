// Shared set-up for the data file tests: small component and data asset types registered the way game code
// registers its own, a fresh engine per test, and a journal of Awake calls that also notes whether a
// behaviour's references were already wired when it woke.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"

namespace gw::testing {

using Journal = std::vector<std::string>;

enum class Phase { Red, Amber, Green };

}  // namespace gw::testing

template <>
struct gw::EnumNames<gw::testing::Phase> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Red"}, {1, "Amber"}, {2, "Green"}};
    return kNames;
  }
};

namespace gw::testing {

class LevelTable : public DataAsset {
 public:
  std::string title;
  std::vector<int> moves;
  Ref<LevelTable> next;

  static void Fields(FieldList<LevelTable>& f) {
    f.field("title", &LevelTable::title).field("moves", &LevelTable::moves).field("next", &LevelTable::next);
  }
};

class Signal : public Behaviour {
 public:
  static inline Journal* journal = nullptr;

  std::string label;
  Phase phase = Phase::Red;
  float delay = 1.f;
  Ref<Signal> next;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  Ref<LevelTable> level;

  static void Fields(FieldList<Signal>& f) {
    f.field("label", &Signal::label).field("phase", &Signal::phase).field("delay", &Signal::delay);
    f.field("next", &Signal::next).field("target", &Signal::target).field("anchor", &Signal::anchor);
    f.field("level", &Signal::level);
  }

 protected:
  void Awake() override {
    if (journal) journal->push_back(label + ".Awake next=" + (next ? next->label : "-"));
  }
};

class Wheel : public Component {
 public:
  float radius = 0.25f;
  static void Fields(FieldList<Wheel>& f) { f.field("radius", &Wheel::radius); }
};

// Copies its template at Start, as game code does at run time.
class Spawner : public Behaviour {
 public:
  Ref<GameObject> prefab;
  int count = 0;
  std::vector<Ref<GameObject>> spawned;

  static void Fields(FieldList<Spawner>& f) {
    f.field("prefab", &Spawner::prefab).field("count", &Spawner::count);
  }

 protected:
  void Start() override {
    for (int i = 0; i < count; ++i) spawned.emplace_back(&Instantiate(*prefab));
  }
};

inline void RegisterTestTypes() {
  RegisterComponent<Signal>("Signal");
  RegisterComponent<Wheel>();  // files use its full name
  RegisterComponent<Spawner>("Spawner");
  RegisterDataAsset<LevelTable>("LevelTable");
}

class DataFileTest : public ::testing::Test {
 protected:
  explicit DataFileTest(std::filesystem::path root = GW_DATA_FIXTURES) : assets(std::move(root)) {
    RegisterTestTypes();
    Signal::journal = &journal;
  }
  ~DataFileTest() override { Signal::journal = nullptr; }

  World& world() { return engine.world(); }
  Scene& scene() { return world().activeScene(); }

  static constexpr float kFrame = 1.f / 60.f;
  Journal journal;
  Engine engine;
  AssetDatabase assets;  // after the engine: it goes first
};

}  // namespace gw::testing
