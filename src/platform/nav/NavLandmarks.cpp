/*
 * Measures travel costs from a few far-apart nodes of each area and stores them in one row per
 * node. Build walks the nodes, handles each area when it meets the area's first node, and runs
 * CostsFrom once from that node and once per landmark. The cost and reached buffers are shared by
 * these runs, so they must stay paired.
 */
#include "platform/nav/NavLandmarks.h"

#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "platform/nav/NavGraph.h"

namespace gw {
namespace {
constexpr float kUnreached = std::numeric_limits<float>::infinity();
}  // namespace

void NavLandmarks::Clear() {
  costs_.clear();
}

void NavLandmarks::CostsFrom(const NavGraph& graph, int source, std::vector<float>& cost,
                             std::vector<int>& reached) {
  // Only entries set by the previous run are reset, so a run costs no more than the areas it
  // touches, not the whole graph.
  for (const int node : reached) cost[static_cast<size_t>(node)] = kUnreached;
  reached.clear();
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[static_cast<size_t>(source)] = 0.f;
  reached.push_back(source);
  open.emplace(0.f, source);
  while (!open.empty()) {
    const auto [known, node] = open.top();
    open.pop();
    // The queue cannot lower an entry in place, so a cheaper route adds a second one; the dearer,
    // outdated entry is skipped here.
    if (known > cost[static_cast<size_t>(node)]) continue;
    for (const NavConnection& c : graph.connections(node)) {
      float& next = cost[static_cast<size_t>(c.node)];
      const float through = known + c.cost;
      if (!(through < next)) continue;
      if (next == kUnreached) reached.push_back(c.node);
      next = through;
      open.emplace(through, c.node);
    }
  }
}

void NavLandmarks::Build(const NavGraph& graph) {
  const auto count = static_cast<size_t>(graph.nodeCount());
  costs_.assign(count * kPerArea, 0.f);
  std::vector<float> cost(count, kUnreached);
  std::vector<float> nearest(count, kUnreached);  // cost from the nearest landmark chosen so far
  std::vector<int> reached;
  std::vector<bool> areaDone;
  for (int seed = 0; seed < graph.nodeCount(); ++seed) {
    const int area = graph.area(seed);
    if (area < 0) continue;
    if (areaDone.size() <= static_cast<size_t>(area)) areaDone.resize(static_cast<size_t>(area) + 1, false);
    if (areaDone[static_cast<size_t>(area)]) continue;
    areaDone[static_cast<size_t>(area)] = true;
    // The first landmark is the node farthest from the area's first node, each next the node farthest
    // from every landmark already chosen.
    CostsFrom(graph, seed, cost, reached);
    for (const int node : reached) nearest[static_cast<size_t>(node)] = cost[static_cast<size_t>(node)];
    for (int landmark = 0; landmark < kPerArea; ++landmark) {
      // Nodes at costs 0, 4 and 10 along a road, with the middle one as seed, give the landmarks
      // 10, 0, then 4. After that every nearest cost is 0, so the seed fills the remaining five
      // slots, which adds nothing to the bound.
      int farthest = seed;
      for (const int node : reached) {
        if (nearest[static_cast<size_t>(node)] > nearest[static_cast<size_t>(farthest)]) farthest = node;
      }
      if (landmark == 0) {
        // The seed is not a landmark itself, so its costs are forgotten once they have picked the
        // first one.
        for (const int node : reached) nearest[static_cast<size_t>(node)] = kUnreached;
      }
      CostsFrom(graph, farthest, cost, reached);
      for (const int node : reached) {
        const float c = cost[static_cast<size_t>(node)];
        costs_[static_cast<size_t>(node) * kPerArea + static_cast<size_t>(landmark)] = c;
        nearest[static_cast<size_t>(node)] = std::min(nearest[static_cast<size_t>(node)], c);
      }
    }
  }
}

}  // namespace gw
