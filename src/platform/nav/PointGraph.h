// A graph whose nodes are scene points: the active objects under a root object (its children, or all its
// descendants). Two nodes are joined when they are at most `maxDistance` apart (0: any distance, which
// tests every pair, fine for the few dozen points of a road map) and, with `raycast` on, no collider of
// the obstacle layers stands on the line between them. A scan reads the scene as it is, so deactivating
// a road block and scanning again opens the connection it cut.
#pragma once

#include <string>
#include <vector>

#include "platform/nav/NavGraph.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace gw {

class PointGraph final : public NavGraph {
 public:
  static void Fields(FieldList<PointGraph>& f) {
    f.field("root", &PointGraph::root).field("rootName", &PointGraph::rootName);
    f.field("recursive", &PointGraph::recursive).field("maxDistance", &PointGraph::maxDistance);
    f.field("raycast", &PointGraph::raycast).field("mask", &PointGraph::mask);
    f.field("maskLayers", &PointGraph::maskLayers);
  }

  // The parent of the node points; when empty, the first active object named `rootName` at scan time
  // (level content instantiated after the graph was authored is found this way).
  Ref<Transform> root;
  std::string rootName;
  bool recursive = true;
  float maxDistance = 0.f;
  bool raycast = true;
  // Obstacle layers: these bits together with the named layers (nothing blocks until some are given).
  int mask = 0;
  std::vector<std::string> maskLayers;

  void Scan() override;

 private:
  Transform* FindRoot() const;
  void Connect(int obstacleMask);
};

}  // namespace gw
