/*
 * Builds a graph of square cells: Scan adds one node per cell, tests each cell for obstacles, then
 * lets ConnectCells link walkable neighbours. Node numbers follow from the cell's column and row,
 * so the scan order and NodeAt must agree.
 */
#include "platform/nav/GridGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Debug.h"
#include "platform/nav/NavObstacles.h"

namespace gw {

Vector3 GridGraph::CellCenter(int x, int z) const {
  // The half cell leads to the middle: with width 10, nodeSize 1 and center.x 0, columns 0 and 9
  // lie at -4.5 and 4.5.
  return {center.x + (static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f) * nodeSize, center.y,
          center.z + (static_cast<float>(z) + 0.5f - static_cast<float>(depth) * 0.5f) * nodeSize};
}

void GridGraph::Scan() {
  BeginBuild();
  // Written as a negation so that a NaN nodeSize is rejected too.
  if (width <= 0 || depth <= 0 || !(nodeSize > 0.f)) {
    Debug::LogWarning("GridGraph: a grid needs a positive width, depth and node size");
    EndBuild();
    return;
  }
  const int obstacleMask = NavObstacles::ScanMask(mask, maskLayers);
  const float halfWidth = collisionDiameter * nodeSize * 0.5f;
  const Vector3 halfExtents{halfWidth, collisionHeight * 0.5f, halfWidth};
  // Row by row with x innermost, matching z * width + x in NodeAt.
  for (int z = 0; z < depth; ++z) {
    for (int x = 0; x < width; ++x) {
      const Vector3 cell = CellCenter(x, z);
      // Raised by half its height so that the box stands on the cell.
      const bool blocked = NavObstacles::BoxBlocked(cell + Vector3::up() * (collisionHeight * 0.5f),
                                                    halfExtents, obstacleMask);
      AddNode(cell, !blocked);
    }
  }
  ConnectCells();
  EndBuild(nodeSize);
}

bool GridGraph::WalkableCell(int x, int z) const {
  // The bounds come first: column `width` would otherwise map to the first cell of the next row.
  return x >= 0 && z >= 0 && x < width && z < depth && IsWalkable(NodeAt(x, z));
}

void GridGraph::ConnectCells() {
  const float diagonal = nodeSize * std::sqrt(2.f);
  for (int z = 0; z < depth; ++z) {
    for (int x = 0; x < width; ++x) {
      if (!WalkableCell(x, z)) continue;
      // Each pair once: the neighbours to the right and in the next row.
      if (WalkableCell(x + 1, z)) AddConnection(NodeAt(x, z), NodeAt(x + 1, z), nodeSize);
      if (WalkableCell(x, z + 1)) AddConnection(NodeAt(x, z), NodeAt(x, z + 1), nodeSize);
      if (neighbours != NavNeighbours::Eight) continue;
      // Only the diagonals into the next row; the other two are added from the row before.
      for (const int dx : {-1, 1}) {
        if (!WalkableCell(x + dx, z + 1)) continue;
        const int sides = (WalkableCell(x + dx, z) ? 1 : 0) + (WalkableCell(x, z + 1) ? 1 : 0);
        if (sides == 2 || (cutCorners && sides == 1)) {
          AddConnection(NodeAt(x, z), NodeAt(x + dx, z + 1), diagonal);
        }
      }
    }
  }
}

Vector3 GridGraph::ClosestPointOnNode(int node, Vector3 point) const {
  const Vector3 cell = nodePosition(node);
  const float half = nodeSize * 0.5f;
  return {std::clamp(point.x, cell.x - half, cell.x + half), point.y,
          std::clamp(point.z, cell.z - half, cell.z + half)};
}

}  // namespace gw
