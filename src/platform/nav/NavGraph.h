// What every navigation graph shares: nodes (a position and a walkable flag), the connections of each
// node in one compact array (cost = travel length), connected areas so a request between two areas fails
// at once, a nearest-node index, and the lower bound on travel costs that guides the path search. Point and
// grid graphs fill it when they scan the scene; tools and tests may also build one by hand between BeginBuild
// and EndBuild.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/nav/NavLandmarks.h"
#include "platform/nav/NodeBuckets.h"

namespace gw {

struct NavConnection {
  int node = -1;
  float cost = 0.f;
};

class NavGraph {
 public:
  virtual ~NavGraph() = default;

  // Rebuilds the nodes and connections from the current scene.
  virtual void Scan() = 0;
  // Where a path that ends at `point` stops on `node`: the point itself, unless the node covers an area
  // that does not hold it.
  virtual Vector3 ClosestPointOnNode(int node, Vector3 point) const;

  // The walkable node nearest to `point`, or -1 when the graph has none.
  int NearestNode(Vector3 point) const;

  bool scanned() const { return scanned_; }
  int nodeCount() const { return static_cast<int>(positions_.size()); }
  int walkableCount() const { return walkableCount_; }
  Vector3 nodePosition(int node) const { return positions_[static_cast<size_t>(node)]; }
  std::span<const Vector3> nodePositions() const { return positions_; }
  bool IsWalkable(int node) const { return walkable_[static_cast<size_t>(node)] != 0; }
  std::span<const NavConnection> connections(int node) const {
    const auto begin = static_cast<size_t>(connectionStart_[static_cast<size_t>(node)]);
    const auto end = static_cast<size_t>(connectionStart_[static_cast<size_t>(node) + 1]);
    return {connections_.data() + begin, end - begin};
  }
  // Walkable nodes share an area exactly when a path joins them; -1 for unwalkable nodes.
  int area(int node) const { return area_[static_cast<size_t>(node)]; }
  bool Connected(int a, int b) const { return area(a) >= 0 && area(a) == area(b); }
  // Never more than the travel cost between two connected nodes: the straight line or the landmark bound,
  // whichever is higher.
  float EstimateCost(int node, int goal) const {
    return std::max(Vector3::Distance(nodePosition(node), nodePosition(goal)), landmarks_.Bound(node, goal));
  }

  // Building. Connections are two-way; a negative cost stands for the distance between the nodes. A cost
  // below that distance would mislead the search's estimate, which assumes travel lengths.
  void BeginBuild();
  int AddNode(Vector3 position, bool walkable = true);
  void AddConnection(int a, int b, float cost = -1.f);
  // `bucketSize` sizes the nearest-node index (<= 0: chosen from the node spread).
  void EndBuild(float bucketSize = 0.f);

 protected:
  NavGraph() = default;
  NavGraph(const NavGraph&) = default;
  NavGraph& operator=(const NavGraph&) = default;
  NavGraph(NavGraph&&) = default;
  NavGraph& operator=(NavGraph&&) = default;

 private:
  struct PendingConnection {
    int from;
    int to;
    float cost;
  };

  void BuildConnectionArray();
  void BuildAreas();

  std::vector<Vector3> positions_;
  std::vector<uint8_t> walkable_;
  std::vector<int> connectionStart_{0};  // nodeCount() + 1 offsets into connections_
  std::vector<NavConnection> connections_;
  std::vector<int> area_;
  std::vector<PendingConnection> pending_;
  NodeBuckets buckets_;
  NavLandmarks landmarks_;
  int walkableCount_ = 0;
  bool scanned_ = false;
};

}  // namespace gw
