// World transforms of a ~10,000-object hierarchy five levels deep (10 roots, then 4, 5, 6 and 7 children
// per object: 9,850 objects). Measures the recompute after the roots move (every object goes dirty),
// reading cached values when nothing moved, and the recompute after every leaf moves. Each benchmark
// reports `time_per_object` (seconds, shown with an SI prefix) over every object read.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/app/Engine.h"

namespace {

using gw::Quaternion;
using gw::Transform;
using gw::Vector3;

constexpr int kRoots = 10;
constexpr std::array<int, 4> kChildrenPerLevel = {4, 5, 6, 7};

class Hierarchy {
 public:
  Hierarchy() {
    for (int i = 0; i < kRoots; ++i) {
      Transform& root = Grow(nullptr, i, 0);
      roots_.push_back(&root);
    }
  }

  const std::vector<Transform*>& all() const { return all_; }
  const std::vector<Transform*>& roots() const { return roots_; }
  const std::vector<Transform*>& leaves() const { return leaves_; }

  // Reads every world position in scene order (parents before their children).
  float ReadAll() const {
    float sum = 0.f;
    for (const Transform* t : all_) sum += t->position().x;
    return sum;
  }

 private:
  Transform& Grow(Transform* parent, int index, size_t level) {
    Transform& t = gw::GameObject::Create("node").transform();
    if (parent) t.SetParent(parent, false);
    t.SetLocalPositionAndRotation({static_cast<float>(index), 1.f, 0.5f},
                                  Quaternion::Euler(0.f, 10.f * static_cast<float>(index), 5.f));
    all_.push_back(&t);
    if (level == kChildrenPerLevel.size()) {
      leaves_.push_back(&t);
      return t;
    }
    for (int i = 0; i < kChildrenPerLevel[level]; ++i) Grow(&t, i, level + 1);
    return t;
  }

  gw::Engine engine_;
  std::vector<Transform*> all_;
  std::vector<Transform*> roots_;
  std::vector<Transform*> leaves_;
};

void ReportPerObject(benchmark::State& state, const Hierarchy& hierarchy) {
  const auto objects = static_cast<double>(hierarchy.all().size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hierarchy.all().size()));
  state.counters["objects"] = objects;
  state.counters["time_per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MoveRootsThenReadAll(benchmark::State& state) {
  Hierarchy hierarchy;
  float offset = 0.f;
  for (auto _ : state) {
    offset += 0.001f;
    for (Transform* root : hierarchy.roots())
      root->SetLocalPosition(root->localPosition() + Vector3{offset, 0.f, 0.f});
    benchmark::DoNotOptimize(hierarchy.ReadAll());
  }
  ReportPerObject(state, hierarchy);
}
BENCHMARK(BM_MoveRootsThenReadAll);

void BM_ReadAllCached(benchmark::State& state) {
  Hierarchy hierarchy;
  benchmark::DoNotOptimize(hierarchy.ReadAll());  // everything clean before timing
  for (auto _ : state) benchmark::DoNotOptimize(hierarchy.ReadAll());
  ReportPerObject(state, hierarchy);
}
BENCHMARK(BM_ReadAllCached);

void BM_MoveLeavesThenReadAll(benchmark::State& state) {
  Hierarchy hierarchy;
  benchmark::DoNotOptimize(hierarchy.ReadAll());
  float offset = 0.f;
  for (auto _ : state) {
    offset += 0.001f;
    for (Transform* leaf : hierarchy.leaves()) leaf->SetLocalPosition({offset, 1.f, 0.5f});
    benchmark::DoNotOptimize(hierarchy.ReadAll());
  }
  ReportPerObject(state, hierarchy);
}
BENCHMARK(BM_MoveLeavesThenReadAll);

}  // namespace
