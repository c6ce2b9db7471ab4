// Costs of the navigation hot paths. A* on a 10,000-node point graph (a 100 x 100 field of scene points one
// unit apart, joined to their eight neighbours): one iteration is one path request between random points,
// nearest-node lookups and path building included, and a corner-to-corner request across the whole field.
// Followers: one iteration is one engine frame with 500 path followers driving (and telling a listener),
// next to the same frame with no followers. Read "allocs_per_iteration" (operator new calls once warm;
// should be 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/app/Engine.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/PathFollowerListener.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int kSide = 100;
constexpr float kFrameSeconds = 1.f / 60.f;

void ReportAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

gw::NavGraphHolder& PointField() {
  gw::GameObject& root = gw::GameObject::Create("Field");
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      gw::GameObject& point = gw::GameObject::Create("P");
      point.transform().SetParent(&root.transform());
      point.transform().SetPosition(gw::Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
    }
  }
  gw::NavGraphHolder& holder = gw::GameObject::Create("Navigation").AddComponent<gw::NavGraphHolder>();
  gw::PointGraph& graph = holder.pointGraphs.emplace_back();
  graph.rootName = "Field";
  graph.maxDistance = 1.5f;
  graph.raycast = false;
  holder.Scan();
  return holder;
}

void RunQueries(benchmark::State& state, const std::vector<std::pair<gw::Vector3, gw::Vector3>>& queries) {
  gw::Engine engine;
  gw::NavGraphHolder& holder = PointField();
  std::vector<gw::Vector3> points;
  for (const auto& [from, to] : queries) holder.FindPath(from, to, gw::kAllGraphs, points);  // warm up
  const int64_t before = AllocationCount();
  size_t next = 0;
  size_t waypoints = 0;
  for (auto _ : state) {
    const auto& [from, to] = queries[next];
    next = (next + 1) % queries.size();
    benchmark::DoNotOptimize(holder.FindPath(from, to, gw::kAllGraphs, points));
    waypoints += points.size();
  }
  ReportAllocations(state, before);
  state.counters["waypoints_per_path"] =
      benchmark::Counter(static_cast<double>(waypoints), benchmark::Counter::kAvgIterations);
}

void AStarRandomPairs(benchmark::State& state) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(0.f, static_cast<float>(kSide - 1));
  std::vector<std::pair<gw::Vector3, gw::Vector3>> queries;
  for (int i = 0; i < 256; ++i) {
    queries.emplace_back(gw::Vector3(coordinate(random), 0, coordinate(random)),
                         gw::Vector3(coordinate(random), 0, coordinate(random)));
  }
  RunQueries(state, queries);
}
BENCHMARK(AStarRandomPairs)->Unit(benchmark::kMicrosecond);

void AStarCornerToCorner(benchmark::State& state) {
  const auto far = static_cast<float>(kSide - 1);
  RunQueries(state, {{gw::Vector3(0, 0, 0), gw::Vector3(far, 0, far)},
                     {gw::Vector3(far, 0, 0), gw::Vector3(0, 0, far)}});
}
BENCHMARK(AStarCornerToCorner)->Unit(benchmark::kMicrosecond);

class MoveCounter : public gw::Behaviour, public gw::PathFollowerListener {
 public:
  int moves = 0;
  void OnFollowerMoved() override { ++moves; }
};

void FollowersOneFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  gw::Engine engine;
  for (int i = 0; i < count; ++i) {
    gw::GameObject& car = gw::GameObject::Create("Car");
    car.transform().SetPosition(
        gw::Vector3(static_cast<float>(i % 25) * 3.f, 0, static_cast<float>(i / 25) * 3.f));
    auto& follower = car.AddComponent<gw::PathFollower>();
    car.AddComponent<MoveCounter>();
    // Far enough that no follower arrives while the benchmark runs.
    follower.SetDestination(car.transform().position() + gw::Vector3(1e6f, 0, 1e6f));
  }
  engine.Run(2, kFrameSeconds);
  const int64_t before = AllocationCount();
  for (auto _ : state) engine.Tick(kFrameSeconds);
  ReportAllocations(state, before);
}
BENCHMARK(FollowersOneFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
