// A* over one navigation graph: the cheapest chain of nodes between two nodes, guided by the graph's
// estimate (NavGraph::EstimateCost, never more than the true cost). The open list is a binary heap of
// integer keys and the per-node bookkeeping is stamped with a search number instead of being cleared, so
// after the first searches on a graph of a given size a search allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/nav/NavGraph.h"

namespace gw {

class PathSearch {
 public:
  // Fills `nodes` with the chain from `start` to `goal`, both included; false (and `nodes` empty) when no
  // chain joins them.
  bool Run(const NavGraph& graph, int start, int goal, std::vector<int>& nodes);

  // Nodes taken off the open list by the last search, for tuning and tests.
  int expandedCount() const { return expanded_; }

 private:
  // A node's cost once it is closed: below every reachable cost, so no connection improves it and no
  // entry of it left in the heap is taken for current.
  static constexpr float kClosed = -1.f;

  struct NodeState {
    uint32_t stamp = 0;  // equals search_ while the fields below belong to the current search
    float cost = 0.f;    // cheapest known so far, or kClosed
    int parent = -1;
  };
  // Ordered by one integer comparison: the estimate's bits above the inverted cost's bits, so lower
  // estimates come first and, among equal estimates, the deeper entry (higher cost), which reaches the goal
  // sooner. Both are non-negative floats, whose bits order like their values.
  struct OpenEntry {
    uint64_t key;
    int node;
    float cost() const;
  };
  static OpenEntry MakeEntry(float estimate, float cost, int node);

  float KnownCost(int node) const;
  void Push(OpenEntry entry);
  OpenEntry Pop();

  std::vector<NodeState> states_;
  std::vector<OpenEntry> open_;
  uint32_t search_ = 0;
  int expanded_ = 0;
};

}  // namespace gw
