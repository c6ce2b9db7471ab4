// A flat grid of `width` x `depth` square cells of `nodeSize`, centred on `center` and aligned with the
// world axes; every cell is a node at its centre (at the height of `center`). A cell is unwalkable where a
// collider of the obstacle layers overlaps the box standing on it (`collisionDiameter` cells wide,
// `collisionHeight` high). Cells join their four side neighbours, and with `Eight` also the diagonal ones;
// a diagonal step needs both side cells it passes walkable, or just one with `cutCorners`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/nav/NavGraph.h"
#include "platform/scene/Fields.h"

namespace gw {

enum class NavNeighbours { Four, Eight };

}  // namespace gw

template <>
struct gw::EnumNames<gw::NavNeighbours> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Four"}, {1, "Eight"}};
    return kNames;
  }
};

namespace gw {

class GridGraph final : public NavGraph {
 public:
  static void Fields(FieldList<GridGraph>& f) {
    f.field("center", &GridGraph::center).field("width", &GridGraph::width).field("depth", &GridGraph::depth);
    f.field("nodeSize", &GridGraph::nodeSize).field("neighbours", &GridGraph::neighbours);
    f.field("cutCorners", &GridGraph::cutCorners).field("mask", &GridGraph::mask);
    f.field("maskLayers", &GridGraph::maskLayers).field("collisionDiameter", &GridGraph::collisionDiameter);
    f.field("collisionHeight", &GridGraph::collisionHeight);
  }

  Vector3 center;
  int width = 10;
  int depth = 10;
  float nodeSize = 1.f;
  NavNeighbours neighbours = NavNeighbours::Eight;
  bool cutCorners = false;
  // Obstacle layers: these bits together with the named layers (nothing blocks until some are given).
  int mask = 0;
  std::vector<std::string> maskLayers;
  float collisionDiameter = 1.f;  // in cells
  float collisionHeight = 2.f;

  void Scan() override;
  // The point clamped into the node's cell (x and z; y is kept), so a path towards a point on a blocked
  // cell ends short of it.
  Vector3 ClosestPointOnNode(int node, Vector3 point) const override;

  // The node of the cell at column x and row z (row z runs along the world z axis).
  int NodeAt(int x, int z) const { return z * width + x; }
  Vector3 CellCenter(int x, int z) const;

 private:
  void ConnectCells();
  bool WalkableCell(int x, int z) const;
};

}  // namespace gw
