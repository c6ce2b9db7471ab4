#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "platform/nav/NodeBuckets.h"
#include "platform/nav/PathSearch.h"
#include "platform/nav/PointGraph.h"

namespace gw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A small road map: an upper road 0-1-3-5, a longer lower road 0-2-4-5, a toll road straight from 0 to 5
// that costs more than the upper road, and node 6 that no road reaches.
class SmallMap : public ::testing::Test {
 protected:
  SmallMap() {
    graph.BeginBuild();
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 1), Vector3(1, 0, -2), Vector3(3, 0, 1),
                            Vector3(3, 0, -2.5f), Vector3(4, 0, 0), Vector3(9, 0, 0)}) {
      graph.AddNode(p);
    }
    graph.AddConnection(0, 1);
    graph.AddConnection(1, 3);
    graph.AddConnection(3, 5);
    graph.AddConnection(0, 2);
    graph.AddConnection(2, 4);
    graph.AddConnection(4, 5);
    graph.AddConnection(0, 5, 10.f);
    graph.EndBuild();
  }

  PointGraph graph;
  PathSearch search;
  std::vector<int> nodes;
};

TEST_F(SmallMap, CheapestChainWinsOverFewerHopsAndLongerRoads) {
  struct Case {
    int start;
    int goal;
    std::vector<int> chain;
  };
  const Case cases[] = {
      {0, 5, {0, 1, 3, 5}},  // not the toll road (cost 10), not the lower road
      {5, 0, {5, 3, 1, 0}},  // connections run both ways
      {2, 3, {2, 0, 1, 3}},  // 2-0-1-3 (about 5.65) beats 2-4-5-3 (about 6.17)
      {4, 4, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.goal);
    ASSERT_TRUE(search.Run(graph, c.start, c.goal, nodes));
    EXPECT_THAT(nodes, ElementsAreArray(c.chain));
  }
}

TEST_F(SmallMap, NoChainToANodeThatNothingReaches) {
  EXPECT_FALSE(graph.Connected(0, 6));
  nodes = {1, 2, 3};
  EXPECT_FALSE(search.Run(graph, 0, 6, nodes));
  EXPECT_THAT(nodes, IsEmpty());
  EXPECT_EQ(search.expandedCount(), 0);  // the areas tell at once, nothing is searched
  EXPECT_FALSE(search.Run(graph, -1, 0, nodes));
}

TEST_F(SmallMap, ASearchForgetsThePreviousOneAndServesLargerGraphs) {
  ASSERT_TRUE(search.Run(graph, 0, 5, nodes));
  // A longer line graph through the same search object: its bookkeeping grows and starts clean.
  PointGraph line;
  line.BeginBuild();
  for (int i = 0; i < 50; ++i) line.AddNode(Vector3(static_cast<float>(i), 0, 0));
  for (int i = 0; i + 1 < 50; ++i) line.AddConnection(i, i + 1);
  line.EndBuild();
  ASSERT_TRUE(search.Run(line, 49, 0, nodes));
  EXPECT_EQ(nodes.size(), 50u);
  EXPECT_EQ(nodes.front(), 49);

  ASSERT_TRUE(search.Run(graph, 2, 5, nodes));
  EXPECT_THAT(nodes, ElementsAre(2, 4, 5));
}

TEST_F(SmallMap, UnwalkableNodesTakeNoConnections) {
  graph.BeginBuild();
  graph.AddNode(Vector3(0, 0, 0));
  graph.AddNode(Vector3(1, 0, 0), false);
  graph.AddNode(Vector3(2, 0, 0));
  graph.AddConnection(0, 1);
  graph.AddConnection(1, 2);
  graph.EndBuild();
  EXPECT_EQ(graph.walkableCount(), 2);
  EXPECT_TRUE(graph.connections(1).empty());
  EXPECT_FALSE(search.Run(graph, 0, 2, nodes));
  EXPECT_EQ(graph.NearestNode(Vector3(1.1f, 0, 0)), 2);  // the nearest walkable one
  EXPECT_THROW(graph.AddConnection(0, 7), std::out_of_range);
}

// The bucket index must give exactly what looking at every node gives, for any spread of nodes and for
// query points inside and far outside the nodes' area.
// The search as first written: two-float entries in a classic binary heap. Among routes of equal cost the
// one found depends on the exact order of pops, so the search must keep this order whatever its heap does
// inside, or cars would switch between equally short roads from one version to the next.
std::vector<int> ReferenceChain(const NavGraph& graph, int start, int goal) {
  struct Entry {
    float estimate;
    float cost;
    int node;
  };
  const auto after = [](const Entry& a, const Entry& b) {
    return a.estimate > b.estimate || (a.estimate == b.estimate && a.cost < b.cost);
  };
  std::vector<Entry> open;
  const auto push = [&](Entry entry) {
    open.push_back(entry);
    size_t i = open.size() - 1;
    for (; i > 0 && after(open[(i - 1) / 2], entry); i = (i - 1) / 2) open[i] = open[(i - 1) / 2];
    open[i] = entry;
  };
  const auto pop = [&] {
    const Entry top = open.front();
    const Entry last = open.back();
    open.pop_back();
    size_t i = 0;
    for (size_t child = 1; child < open.size(); child = i * 2 + 1) {
      if (child + 1 < open.size() && after(open[child], open[child + 1])) ++child;
      if (!after(last, open[child])) break;
      open[i] = open[child];
      i = child;
    }
    if (!open.empty()) open[i] = last;
    return top;
  };
  const auto count = static_cast<size_t>(graph.nodeCount());
  std::vector<float> cost(count, 0.f);
  std::vector<int> parent(count, -1);
  std::vector<bool> closed(count, false);
  const auto estimate = [&](int node) { return graph.EstimateCost(node, goal); };
  push({estimate(start), 0.f, start});
  while (!open.empty()) {
    const Entry entry = pop();
    const auto at = static_cast<size_t>(entry.node);
    if (closed[at] || entry.cost > cost[at]) continue;
    closed[at] = true;
    if (entry.node == goal) break;
    for (const NavConnection& c : graph.connections(entry.node)) {
      const auto next = static_cast<size_t>(c.node);
      const float reached = entry.cost + c.cost;
      if (closed[next] || (parent[next] >= 0 && reached >= cost[next])) continue;
      cost[next] = reached;
      parent[next] = entry.node;
      push({reached + estimate(c.node), reached, c.node});
    }
  }
  std::vector<int> chain;
  for (int node = goal; node >= 0; node = parent[static_cast<size_t>(node)]) chain.push_back(node);
  return {chain.rbegin(), chain.rend()};
}

// A 16 x 16 field joined to its eight neighbours is full of routes of equal cost.
TEST(PathSearchOrderTest, EqualCostRoutesAreChosenAsTheClassicHeapChoseThem) {
  PointGraph field;
  field.BeginBuild();
  constexpr int kSide = 16;
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) field.AddNode(Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
  }
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      const int node = z * kSide + x;
      if (x + 1 < kSide) field.AddConnection(node, node + 1);
      if (z + 1 < kSide) field.AddConnection(node, node + kSide);
      if (x + 1 < kSide && z + 1 < kSide) field.AddConnection(node, node + kSide + 1);
      if (x > 0 && z + 1 < kSide) field.AddConnection(node, node + kSide - 1);
    }
  }
  field.EndBuild();
  std::mt19937 random(5);
  std::uniform_int_distribution<int> anyNode(0, kSide * kSide - 1);
  PathSearch search;
  std::vector<int> nodes;
  for (int i = 0; i < 300; ++i) {
    const int start = anyNode(random);
    const int goal = anyNode(random);
    ASSERT_TRUE(search.Run(field, start, goal, nodes));
    ASSERT_EQ(nodes, ReferenceChain(field, start, goal)) << start << " -> " << goal;
  }
}

TEST(NodeBucketsTest, NearestMatchesLookingAtEveryNode) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-50.f, 50.f);
  auto square = [&](size_t) {
    return Vector3(coordinate(random), coordinate(random) * 0.1f, coordinate(random));
  };
  auto line = [&](size_t i) { return Vector3(static_cast<float>(i) * 0.5f, 0, 3); };
  auto clustered = [&](size_t i) { return Vector3(static_cast<float>(i % 3), 0, static_cast<float>(i % 2)); };
  const std::vector<std::function<Vector3(size_t)>> layouts = {square, line, clustered};
  for (size_t layout = 0; layout < layouts.size(); ++layout) {
    SCOPED_TRACE(layout);
    std::vector<Vector3> positions;
    std::vector<uint8_t> include;
    for (size_t i = 0; i < 300; ++i) {
      positions.push_back(layouts[layout](i));
      include.push_back(i % 5 == 0 ? 0 : 1);
    }
    NodeBuckets buckets;
    buckets.Build(positions, include, 0.f);
    for (int q = 0; q < 200; ++q) {
      const Vector3 point(coordinate(random) * 3.f, 0, coordinate(random) * 3.f);
      int expected = -1;
      float bestSq = 0.f;
      for (size_t i = 0; i < positions.size(); ++i) {
        const float sq = (positions[i] - point).sqrMagnitude();
        if (include[i] && (expected < 0 || sq < bestSq)) {
          expected = static_cast<int>(i);
          bestSq = sq;
        }
      }
      ASSERT_EQ(buckets.Nearest(point, positions), expected) << point;
    }
  }
  NodeBuckets empty;
  empty.Build({}, {}, 0.f);
  EXPECT_EQ(empty.Nearest(Vector3(), {}), -1);
}

}  // namespace
}  // namespace gw::testing
