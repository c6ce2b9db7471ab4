/*
 * Lists the entry's fields; CellManager has a whole vector of these entries among its own.
 */
#include "parking/grid/Neighbor.h"

#include "parking/grid/CellManager.h"
#include "platform/scene/Transform.h"

void Neighbor::Fields(gw::FieldList<Neighbor>& f) {
  f.field("cellManager", &Neighbor::cellManager);
  f.field("transform", &Neighbor::transform);
  f.field("isFull", &Neighbor::isFull);
}
