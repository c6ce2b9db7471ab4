// What path requests answer: the nearest node of a point (which graph, which node, where it is) and a
// planned path (the points to drive through, from the start point to the end point).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace gw {

// Bit i selects graph i of the graph holder.
inline constexpr uint32_t kAllGraphs = 0xFFFFFFFFu;

struct NavNode {
  int graph = -1;
  int node = -1;
  Vector3 position;

  bool valid() const { return node >= 0; }
};

struct NavPath {
  bool found = false;
  std::vector<Vector3> points;
};

}  // namespace gw
