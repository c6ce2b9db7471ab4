// The scene's navigation graphs and the path requests on them. The holder owns its point graphs and grid
// graphs (graph i: the point graphs in order, then the grid graphs; a graph mask selects graphs by those
// bits), scans them on its first frame or first request, and again whenever Scan() is called, so the
// graphs follow the scene (removed road blocks, instantiated level content). Requests are answered at
// once: the path runs from the start point through the nodes A* picks between the nearest node of the
// start and that of the end, to the end point; it is not found when no node is near or no connection
// joins the two. The most recently enabled holder is the active one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/nav/GridGraph.h"
#include "platform/nav/NavPath.h"
#include "platform/nav/PathSearch.h"
#include "platform/nav/PointGraph.h"
#include "platform/scene/Behaviour.h"

namespace gw {

class NavGraphHolder : public Behaviour {
 public:
  static constexpr bool kSceneService = true;
  static void Fields(FieldList<NavGraphHolder>& f) {
    f.field("pointGraphs", &NavGraphHolder::pointGraphs).field("gridGraphs", &NavGraphHolder::gridGraphs);
  }

  // The active holder, or null when none is enabled.
  static NavGraphHolder* Active();
  // Counts every scan and every change of the active holder; followers plan again when it moves.
  static uint64_t ChangeCount();

  std::vector<PointGraph> pointGraphs;
  std::vector<GridGraph> gridGraphs;

  int graphCount() const { return static_cast<int>(pointGraphs.size() + gridGraphs.size()); }
  NavGraph& graph(int index);
  const NavGraph& graph(int index) const;

  // Rebuilds every graph from the current scene.
  void Scan();

  // The walkable node nearest to `point` among the graphs of the mask; invalid when they have none.
  NavNode NearestNode(Vector3 point, uint32_t graphMask = kAllGraphs);
  // Whether the graphs of the mask have any walkable node.
  bool HasNodes(uint32_t graphMask = kAllGraphs);
  NavPath FindPath(Vector3 start, Vector3 end, uint32_t graphMask = kAllGraphs);
  // The same into the caller's buffer (cleared first), which allocates nothing once the buffer and the
  // search are warm.
  bool FindPath(Vector3 start, Vector3 end, uint32_t graphMask, std::vector<Vector3>& points);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ScanUnscanned();
  static void TrimBacktracking(std::vector<Vector3>& points);

  PathSearch search_;
  std::vector<int> nodes_;
};

}  // namespace gw
