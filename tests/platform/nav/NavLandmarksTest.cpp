#include <gtest/gtest.h>

#include <limits>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "platform/nav/PathSearch.h"
#include "platform/nav/PointGraph.h"

namespace gw::testing {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Travel costs from `source` to every node, in double, by a plain Dijkstra.
std::vector<double> CostsFrom(const NavGraph& graph, int source) {
  std::vector<double> cost(static_cast<size_t>(graph.nodeCount()), kInfinity);
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[static_cast<size_t>(source)] = 0.0;
  open.emplace(0.0, source);
  while (!open.empty()) {
    const auto [known, node] = open.top();
    open.pop();
    if (known > cost[static_cast<size_t>(node)]) continue;
    for (const NavConnection& c : graph.connections(node)) {
      const double through = known + c.cost;
      if (through >= cost[static_cast<size_t>(c.node)]) continue;
      cost[static_cast<size_t>(c.node)] = through;
      open.emplace(through, c.node);
    }
  }
  return cost;
}

double ChainCost(const NavGraph& graph, const std::vector<int>& chain) {
  double cost = 0.0;
  for (size_t i = 1; i < chain.size(); ++i) {
    cost += Vector3::Distance(graph.nodePosition(chain[i - 1]), graph.nodePosition(chain[i]));
  }
  return cost;
}

// Scattered points joined to the near ones: two separate clusters (areas), isolated and unwalkable nodes,
// and roads that wind around the gaps. Built twice into one graph, so the second build must not read what
// the first one left.
void Scatter(PointGraph& graph, unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> coordinate(0.f, 20.f);
  graph.BeginBuild();
  for (int i = 0; i < count; ++i) {
    const float shift = i % 2 == 0 ? 0.f : 100.f;
    graph.AddNode(Vector3(coordinate(random) + shift, 0, coordinate(random)), i % 9 != 4);
  }
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      if (Vector3::Distance(graph.nodePosition(a), graph.nodePosition(b)) < 4.f) graph.AddConnection(a, b);
    }
  }
  graph.EndBuild();
}

TEST(NavLandmarksTest, TheEstimateNeverExceedsTheTravelCostAndSearchesStayCheapest) {
  PointGraph graph;
  PathSearch search;
  std::vector<int> chain;
  for (const auto& [seed, count] : {std::pair{3u, 120}, std::pair{8u, 70}}) {
    SCOPED_TRACE(seed);
    Scatter(graph, seed, count);
    for (int from = 0; from < graph.nodeCount(); ++from) {
      const std::vector<double> cost = CostsFrom(graph, from);
      for (int to = 0; to < graph.nodeCount(); ++to) {
        if (!graph.Connected(from, to)) continue;
        const double truth = cost[static_cast<size_t>(to)];
        // Float sums may differ from the double ones by rounding, never by more.
        ASSERT_LE(graph.EstimateCost(from, to), truth * (1 + 1e-5) + 1e-5) << from << " -> " << to;
        if (to % 7 != 0) continue;
        ASSERT_TRUE(search.Run(graph, from, to, chain));
        ASSERT_NEAR(ChainCost(graph, chain), truth, 1e-4) << from << " -> " << to;
      }
    }
  }
}

// A hairpin road: out along one line and back along the next, its two ends a step apart in a straight
// line. The straight line badly underestimates the road; the landmarks (at the far ends) do not.
TEST(NavLandmarksTest, AWindingRoadIsEstimatedByItsLengthNotTheStraightLine) {
  PointGraph road;
  road.BeginBuild();
  constexpr int kLeg = 20;
  for (int i = 0; i < kLeg; ++i) road.AddNode(Vector3(static_cast<float>(i), 0, 0));
  for (int i = kLeg - 1; i >= 0; --i) road.AddNode(Vector3(static_cast<float>(i), 0, 1));
  for (int i = 0; i + 1 < 2 * kLeg; ++i) road.AddConnection(i, i + 1);
  road.EndBuild();
  const int last = 2 * kLeg - 1;
  EXPECT_FLOAT_EQ(Vector3::Distance(road.nodePosition(0), road.nodePosition(last)), 1.f);
  EXPECT_FLOAT_EQ(road.EstimateCost(0, last), static_cast<float>(last));
  EXPECT_FLOAT_EQ(road.EstimateCost(5, last - 5), static_cast<float>(last - 10));

  // Rebuilt as a short straight road, the old road's costs are gone.
  road.BeginBuild();
  road.AddNode(Vector3(0, 0, 0));
  road.AddNode(Vector3(3, 0, 0));
  road.AddConnection(0, 1);
  road.EndBuild();
  EXPECT_FLOAT_EQ(road.EstimateCost(0, 1), 3.f);
}

}  // namespace
}  // namespace gw::testing
