// The obstacle tests of graph scans, on the physics queries: whether a line between two nodes or the box
// over a grid cell meets a collider of the graph's obstacle layers. A graph with no obstacle layers, or a
// scan with no physics world, tests nothing (the latter with a warning), so graphs work in scenes without
// physics.
#pragma once

#include <span>
#include <string>

#include "platform/math/Vector3.h"

namespace gw {

class NavObstacles {
 public:
  // The mask a scan tests with: the bits of `mask` together with the named layers (unknown names are
  // warned about and skipped); 0 when there is no physics world to ask.
  static int ScanMask(int mask, std::span<const std::string> layerNames);
  // Whether the segment meets an obstacle collider, looked at from both ends (a line that starts inside
  // a collider does not see it). A zero mask meets nothing.
  static bool LineBlocked(Vector3 a, Vector3 b, int mask);
  static bool BoxBlocked(Vector3 center, Vector3 halfExtents, int mask);
};

}  // namespace gw
