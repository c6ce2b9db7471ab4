// The grid mode's hold on the path-finding graph: every barrier, obstacle or vehicle change rescans the
// active graph holder so that the next path check sees it, and the grid items find the cell they stand on.
#pragma once

#include "platform/math/Vector3.h"

class CellManager;

namespace ParkingGraph {

// Rescans the active graph holder's graphs; nothing when the scene has none.
void Rescan();

// The enabled cell of the scene nearest to `position` on the ground plane, within kCellReach; null when
// none is that close.
CellManager* CellAt(gw::Vector3 position);
inline constexpr float kCellReach = 0.5f;

}  // namespace ParkingGraph
