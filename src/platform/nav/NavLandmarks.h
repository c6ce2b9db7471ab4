// Landmark bounds for the path search's estimate. A few nodes of each connected area serve as landmarks,
// chosen far apart (each one the node farthest from those already chosen), and every node keeps its
// travel cost from each landmark of its area. By the triangle inequality the cost between two nodes is at
// least the difference of their costs from any landmark, a bound far tighter than the straight line on
// roads that turn, so a search looks at far fewer nodes. The stored costs are float sums like the search's
// own, so rounding can lift the bound above a route's cost by a few ulps at most: the search may then
// settle for a route dearer by as much, one of equally short roads. (Lowering every bound by a margin
// would not help: it breaks the exact ties the search relies on to dive straight along a road.)
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gw {

class NavGraph;

class NavLandmarks {
 public:
  static constexpr int kPerArea = 8;  // Bound reads them as a tree of eight

  // Chooses the landmarks of every area of `graph` (connections and areas built) and stores the costs.
  void Build(const NavGraph& graph);
  void Clear();

  // A lower bound on the travel cost between two nodes of one area (0 when nothing is built).
  float Bound(int node, int goal) const {
    if (costs_.empty()) return 0.f;
    const float* a = Row(node);
    const float* b = Row(goal);
    // A tree of maxima in registers: short dependencies, no round trip through memory.
    auto gap = [a, b](int i) { return std::fabs(a[i] - b[i]); };
    const float low = std::max(std::max(gap(0), gap(1)), std::max(gap(2), gap(3)));
    const float high = std::max(std::max(gap(4), gap(5)), std::max(gap(6), gap(7)));
    return std::max(low, high);
  }

 private:
  const float* Row(int node) const { return costs_.data() + static_cast<size_t>(node) * kPerArea; }
  // Fills `cost` (sized to the graph, infinity where not reached) from `source`; `reached` lists the
  // nodes it reached, which are the only entries it set.
  static void CostsFrom(const NavGraph& graph, int source, std::vector<float>& cost,
                        std::vector<int>& reached);

  std::vector<float> costs_;  // kPerArea per node: the costs from the landmarks of the node's area
};

}  // namespace gw
