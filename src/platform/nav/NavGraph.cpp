/*
 * Collects nodes and links one at a time and packs them into flat arrays for queries. BeginBuild
 * empties everything, AddNode and AddConnection fill it, and EndBuild packs the links first,
 * because the area flood walks them and the landmarks then read both links and areas. Links and
 * areas of new nodes can be read only after EndBuild.
 */
#include "platform/nav/NavGraph.h"

#include <stdexcept>
#include <string>

namespace gw {

Vector3 NavGraph::ClosestPointOnNode(int /*node*/, Vector3 point) const {
  return point;
}

int NavGraph::NearestNode(Vector3 point) const {
  return buckets_.Nearest(point, positions_);
}

void NavGraph::BeginBuild() {
  positions_.clear();
  walkable_.clear();
  connectionStart_.assign(1, 0);
  connections_.clear();
  area_.clear();
  pending_.clear();
  buckets_.Clear();
  landmarks_.Clear();
  walkableCount_ = 0;
  scanned_ = false;
}

int NavGraph::AddNode(Vector3 position, bool walkable) {
  positions_.push_back(position);
  walkable_.push_back(walkable ? 1 : 0);
  if (walkable) ++walkableCount_;
  return nodeCount() - 1;
}

void NavGraph::AddConnection(int a, int b, float cost) {
  if (a < 0 || b < 0 || a >= nodeCount() || b >= nodeCount()) {
    throw std::out_of_range("a navigation connection joins nodes " + std::to_string(a) + " and " +
                            std::to_string(b) + " of a graph of " + std::to_string(nodeCount()));
  }
  // Dropping links that touch an unwalkable node keeps the area flood from ever entering one.
  // Walkability must therefore be settled in AddNode, before the link is added.
  if (a == b || !IsWalkable(a) || !IsWalkable(b)) return;
  if (cost < 0.f) cost = Vector3::Distance(nodePosition(a), nodePosition(b));
  pending_.push_back({a, b, cost});
}

void NavGraph::EndBuild(float bucketSize) {
  BuildConnectionArray();
  BuildAreas();
  landmarks_.Build(*this);
  buckets_.Build(positions_, walkable_, bucketSize);
  scanned_ = true;
}

void NavGraph::BuildConnectionArray() {
  const auto count = static_cast<size_t>(nodeCount());
  connectionStart_.assign(count + 1, 0);
  for (const PendingConnection& c : pending_) {
    // Counts go one slot past their node so that the running sum turns them into start offsets.
    // Links 0-1 and 1-2 over three nodes count as 0, 1, 2, 1 and sum to 0, 1, 3, 4, so node 1 owns
    // entries 1 and 2.
    ++connectionStart_[static_cast<size_t>(c.from) + 1];
    ++connectionStart_[static_cast<size_t>(c.to) + 1];
  }
  for (size_t i = 1; i <= count; ++i) connectionStart_[i] += connectionStart_[i - 1];
  connections_.resize(pending_.size() * 2);
  // A separate copy serves as the write cursors, since connectionStart_ must keep the starts.
  std::vector<int> fill(connectionStart_.begin(), connectionStart_.end() - 1);
  for (const PendingConnection& c : pending_) {
    connections_[static_cast<size_t>(fill[static_cast<size_t>(c.from)]++)] = {c.to, c.cost};
    connections_[static_cast<size_t>(fill[static_cast<size_t>(c.to)]++)] = {c.from, c.cost};
  }
  pending_.clear();
  pending_.shrink_to_fit();
}

void NavGraph::BuildAreas() {
  area_.assign(static_cast<size_t>(nodeCount()), -1);
  std::vector<int> stack;
  int nextArea = 0;
  for (int seed = 0; seed < nodeCount(); ++seed) {
    if (!IsWalkable(seed) || area_[static_cast<size_t>(seed)] >= 0) continue;
    // Marking a node when it is pushed, not when it is popped, puts it on the stack at most once.
    area_[static_cast<size_t>(seed)] = nextArea;
    stack.push_back(seed);
    while (!stack.empty()) {
      const int node = stack.back();
      stack.pop_back();
      for (const NavConnection& c : connections(node)) {
        int& other = area_[static_cast<size_t>(c.node)];
        if (other >= 0) continue;
        other = nextArea;
        stack.push_back(c.node);
      }
    }
    ++nextArea;
  }
}

}  // namespace gw
