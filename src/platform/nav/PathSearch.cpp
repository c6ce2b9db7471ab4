#include "platform/nav/PathSearch.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace gw {
namespace {
constexpr float kUnseen = std::numeric_limits<float>::infinity();
}  // namespace

PathSearch::OpenEntry PathSearch::MakeEntry(float estimate, float cost, int node) {
  // Adding 0 turns a -0 (whose bits would sort it last) into +0.
  const auto estimateBits = std::bit_cast<uint32_t>(estimate + 0.f);
  const auto costBits = std::bit_cast<uint32_t>(cost + 0.f);
  return {(uint64_t{estimateBits} << 32) | uint64_t{~costBits}, node};
}

float PathSearch::OpenEntry::cost() const {
  return std::bit_cast<float>(~static_cast<uint32_t>(key));
}

float PathSearch::KnownCost(int node) const {
  const NodeState& state = states_[static_cast<size_t>(node)];
  return state.stamp == search_ ? state.cost : kUnseen;
}

void PathSearch::Push(OpenEntry entry) {
  open_.push_back(entry);
  size_t i = open_.size() - 1;
  while (i > 0) {
    const size_t parent = (i - 1) / 2;
    const OpenEntry& p = open_[parent];
    if (p.key <= entry.key) break;
    open_[i] = p;
    i = parent;
  }
  open_[i] = entry;
}

PathSearch::OpenEntry PathSearch::Pop() {
  const OpenEntry top = open_.front();
  const OpenEntry last = open_.back();
  open_.pop_back();
  const size_t count = open_.size();
  if (count == 0) return top;
  // Bottom-up: move the smaller child up all the way to a leaf, then bring `last` back up past every key
  // not below it. Along that path keys never decrease, so `last` lands exactly where the classic sift-down
  // puts it (above equal keys): the same heap and the same order of pops, with about half the comparisons.
  // Which child is smaller is a coin toss the branch predictor loses, so it is picked arithmetically.
  OpenEntry* const heap = open_.data();
  size_t i = 0;
  size_t child = 1;
  for (; child + 1 < count; child = i * 2 + 1) {
    child += static_cast<size_t>(heap[child + 1].key < heap[child].key);
    heap[i] = heap[child];
    i = child;
  }
  if (child < count) {  // a last node with one child
    heap[i] = heap[child];
    i = child;
  }
  while (i > 0) {
    const size_t parent = (i - 1) / 2;
    if (open_[parent].key < last.key) break;
    open_[i] = open_[parent];
    i = parent;
  }
  open_[i] = last;
  return top;
}

bool PathSearch::Run(const NavGraph& graph, int start, int goal, std::vector<int>& nodes) {
  nodes.clear();
  expanded_ = 0;
  if (start < 0 || goal < 0 || !graph.Connected(start, goal)) return false;

  if (states_.size() < static_cast<size_t>(graph.nodeCount()))
    states_.resize(static_cast<size_t>(graph.nodeCount()));
  if (++search_ == 0) {
    // The stamp wrapped around: old stamps could read as current, so forget them all once.
    std::fill(states_.begin(), states_.end(), NodeState{});
    search_ = 1;
  }
  open_.clear();

  auto estimate = [&](int node) { return graph.EstimateCost(node, goal); };
  states_[static_cast<size_t>(start)] = {search_, 0.f, -1};
  Push(MakeEntry(estimate(start), 0.f, start));

  bool reached = false;
  while (!open_.empty()) {
    const OpenEntry entry = Pop();
    NodeState& current = states_[static_cast<size_t>(entry.node)];
    // Entries superseded by a cheaper one, or of a node already closed, stay in the heap; skip them.
    const float entryCost = entry.cost();
    if (entryCost > current.cost) continue;
    current.cost = kClosed;
    ++expanded_;
    if (entry.node == goal) {
      reached = true;
      break;
    }
    for (const NavConnection& c : graph.connections(entry.node)) {
      const float cost = entryCost + c.cost;
      // Closed nodes hold kClosed, below any cost: one test skips them and routes no cheaper than known.
      if (!(cost < KnownCost(c.node))) continue;
      states_[static_cast<size_t>(c.node)] = {search_, cost, entry.node};
      Push(MakeEntry(cost + estimate(c.node), cost, c.node));
    }
  }

  if (!reached) return false;
  for (int node = goal; node >= 0; node = states_[static_cast<size_t>(node)].parent) nodes.push_back(node);
  std::reverse(nodes.begin(), nodes.end());
  return true;
}

}  // namespace gw
