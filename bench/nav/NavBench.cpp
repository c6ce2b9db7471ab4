// Costs of the navigation hot paths. A* on a 10,000-node point graph (a 100 x 100 field of scene points one
// unit apart, joined to their eight neighbours): one iteration is one path request between random points,
// nearest-node lookups and path building included, and a corner-to-corner request across the whole field.
// Each A* case has a Boost.Graph peer named after it (BoostAStarRandomPairs beside AStarRandomPairs): the
// same graph copied into a compressed sparse row graph, the same pairs, the same nearest-node lookups and
// path building around boost::astar_search, stopped at the goal the way Boost documents (a visitor throws),
// guided by the straight line. BoostAStarRandomPairsGraphEstimate hands Boost our graph's own estimate (the
// straight line or the landmark bound, whichever is higher), to tell the search machinery apart from the
// estimate.
// Followers: one iteration is one engine frame with 500 path followers driving (and telling a listener),
// next to the same frame with no followers. Read "allocs_per_iteration" (operator new calls once warm;
// should be 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "platform/app/Engine.h"
#include "platform/nav/NavGraph.h"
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

using Queries = std::vector<std::pair<gw::Vector3, gw::Vector3>>;

// One query per iteration, cycling through `queries`; findPath(from, to, points) -> found.
template <class FindPath>
void TimeQueries(benchmark::State& state, const Queries& queries, FindPath&& findPath) {
  std::vector<gw::Vector3> points;
  for (const auto& [from, to] : queries) findPath(from, to, points);  // warm up
  const int64_t before = AllocationCount();
  size_t next = 0;
  size_t waypoints = 0;
  for (auto _ : state) {
    const auto& [from, to] = queries[next];
    next = (next + 1) % queries.size();
    benchmark::DoNotOptimize(findPath(from, to, points));
    waypoints += points.size();
  }
  ReportAllocations(state, before);
  state.counters["waypoints_per_path"] =
      benchmark::Counter(static_cast<double>(waypoints), benchmark::Counter::kAvgIterations);
}

void RunQueries(benchmark::State& state, const Queries& queries) {
  gw::Engine engine;
  gw::NavGraphHolder& holder = PointField();
  TimeQueries(state, queries, [&holder](gw::Vector3 from, gw::Vector3 to, std::vector<gw::Vector3>& points) {
    return holder.FindPath(from, to, gw::kAllGraphs, points);
  });
}

Queries RandomPairs() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(0.f, static_cast<float>(kSide - 1));
  Queries queries;
  for (int i = 0; i < 256; ++i) {
    queries.emplace_back(gw::Vector3(coordinate(random), 0, coordinate(random)),
                         gw::Vector3(coordinate(random), 0, coordinate(random)));
  }
  return queries;
}

Queries CornerPairs() {
  const auto far = static_cast<float>(kSide - 1);
  return {{gw::Vector3(0, 0, 0), gw::Vector3(far, 0, far)}, {gw::Vector3(far, 0, 0), gw::Vector3(0, 0, far)}};
}

// ---- the Boost.Graph peer

using BoostGraph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property,
                                                      boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

BoostGraph CopyToBoost(const gw::NavGraph& graph) {
  std::vector<std::pair<BoostVertex, BoostVertex>> edges;
  std::vector<float> weights;
  for (int node = 0; node < graph.nodeCount(); ++node) {
    for (const gw::NavConnection& c : graph.connections(node)) {
      edges.emplace_back(static_cast<BoostVertex>(node), static_cast<BoostVertex>(c.node));
      weights.push_back(c.cost);
    }
  }
  return BoostGraph(boost::edges_are_sorted, edges.begin(), edges.end(), weights.begin(),
                    static_cast<BoostVertex>(graph.nodeCount()));
}

class StraightLine : public boost::astar_heuristic<BoostGraph, float> {
 public:
  StraightLine(const gw::NavGraph& graph, int goal) : graph_(&graph), goal_(graph.nodePosition(goal)) {}
  float operator()(BoostVertex v) const {
    return gw::Vector3::Distance(graph_->nodePosition(static_cast<int>(v)), goal_);
  }

 private:
  const gw::NavGraph* graph_;
  gw::Vector3 goal_;
};

class GraphEstimate : public boost::astar_heuristic<BoostGraph, float> {
 public:
  GraphEstimate(const gw::NavGraph& graph, int goal) : graph_(&graph), goal_(goal) {}
  float operator()(BoostVertex v) const { return graph_->EstimateCost(static_cast<int>(v), goal_); }

 private:
  const gw::NavGraph* graph_;
  int goal_;
};

struct FoundGoal {};

class StopAtGoal : public boost::default_astar_visitor {
 public:
  explicit StopAtGoal(BoostVertex goal) : goal_(goal) {}
  void examine_vertex(BoostVertex v, const BoostGraph&) const {
    if (v == goal_) throw FoundGoal{};
  }

 private:
  BoostVertex goal_;
};

// The search state Boost's named-parameter astar_search takes from the caller, kept across queries.
struct BoostSearch {
  explicit BoostSearch(size_t nodes)
      : predecessors(nodes), distances(nodes), costs(nodes), colors(nodes, boost::default_color_type{}) {}
  std::vector<BoostVertex> predecessors;
  std::vector<float> distances;
  std::vector<float> costs;
  std::vector<boost::default_color_type> colors;
};

template <class Heuristic>
bool BoostFindPath(const BoostGraph& boostGraph, const gw::NavGraph& graph, BoostSearch& search,
                   gw::Vector3 start, gw::Vector3 end, std::vector<gw::Vector3>& points) {
  points.clear();
  const int from = graph.NearestNode(start);
  const int to = graph.NearestNode(end);
  if (from < 0 || to < 0) return false;
  const auto index = get(boost::vertex_index, boostGraph);
  const auto goal = static_cast<BoostVertex>(to);
  try {
    boost::astar_search(
        boostGraph, static_cast<BoostVertex>(from), Heuristic(graph, to),
        boost::visitor(StopAtGoal(goal))
            .predecessor_map(boost::make_iterator_property_map(search.predecessors.begin(), index))
            .distance_map(boost::make_iterator_property_map(search.distances.begin(), index))
            .rank_map(boost::make_iterator_property_map(search.costs.begin(), index))
            .color_map(boost::make_iterator_property_map(search.colors.begin(), index)));
    return false;  // the search ran out without reaching the goal
  } catch (const FoundGoal&) {
  }
  points.push_back(graph.ClosestPointOnNode(to, end));
  for (BoostVertex v = goal;; v = search.predecessors[v]) {
    points.push_back(graph.nodePosition(static_cast<int>(v)));
    if (search.predecessors[v] == v) break;
  }
  points.push_back(start);
  std::reverse(points.begin(), points.end());
  return true;
}

template <class Heuristic = StraightLine>
void RunBoostQueries(benchmark::State& state, const Queries& queries) {
  gw::Engine engine;
  const gw::NavGraph& graph = PointField().pointGraphs.front();
  const BoostGraph boostGraph = CopyToBoost(graph);
  BoostSearch search(static_cast<size_t>(graph.nodeCount()));
  TimeQueries(state, queries, [&](gw::Vector3 from, gw::Vector3 to, std::vector<gw::Vector3>& points) {
    return BoostFindPath<Heuristic>(boostGraph, graph, search, from, to, points);
  });
}

void AStarRandomPairs(benchmark::State& state) {
  RunQueries(state, RandomPairs());
}
BENCHMARK(AStarRandomPairs)->Unit(benchmark::kMicrosecond);

void BoostAStarRandomPairs(benchmark::State& state) {
  RunBoostQueries(state, RandomPairs());
}
BENCHMARK(BoostAStarRandomPairs)->Unit(benchmark::kMicrosecond);

void BoostAStarRandomPairsGraphEstimate(benchmark::State& state) {
  RunBoostQueries<GraphEstimate>(state, RandomPairs());
}
BENCHMARK(BoostAStarRandomPairsGraphEstimate)->Unit(benchmark::kMicrosecond);

void AStarCornerToCorner(benchmark::State& state) {
  RunQueries(state, CornerPairs());
}
BENCHMARK(AStarCornerToCorner)->Unit(benchmark::kMicrosecond);

void BoostAStarCornerToCorner(benchmark::State& state) {
  RunBoostQueries(state, CornerPairs());
}
BENCHMARK(BoostAStarCornerToCorner)->Unit(benchmark::kMicrosecond);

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
