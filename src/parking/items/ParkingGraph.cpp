/*
 * Links the grid to path finding and looks up cells by position, keeping no state of its own: each
 * CellAt call walks the world's objects afresh.
 */
#include "parking/items/ParkingGraph.h"

#include "parking/grid/CellManager.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace ParkingGraph {

void Rescan() {
  if (gw::NavGraphHolder* graphs = gw::NavGraphHolder::Active()) graphs->Scan();
}

CellManager* CellAt(gw::Vector3 position) {
  CellManager* nearest = nullptr;
  // Squared distances are compared, so no root is needed, and starting at 0.5 * 0.5 = 0.25 makes
  // the reach limit and the nearest test one check.
  float best = kCellReach * kCellReach;
  gw::World::Current().ForEachObject([&](gw::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    auto* cell = object.GetComponent<CellManager>();
    if (!cell) return;
    const gw::Vector3 offset = object.transform().position() - position;
    const float distance = offset.x * offset.x + offset.z * offset.z;
    if (distance <= best) {
      best = distance;
      nearest = cell;
    }
  });
  return nearest;
}

}  // namespace ParkingGraph
