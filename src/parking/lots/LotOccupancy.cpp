/*
 * Finds a lot's collider and cell where they are still null, and swaps the occupant between two
 * neighbour updates of the cell.
 */
#include "parking/lots/LotOccupancy.h"

#include "parking/grid/CellManager.h"
#include "parking/items/ParkingGraph.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace LotOccupancy {

void TakePlace(const gw::Component& lot, gw::Ref<gw::Collider>& collider, gw::Ref<CellManager>& cell) {
  if (!collider) collider = lot.GetComponent<gw::Collider>();
  if (!cell) cell = ParkingGraph::CellAt(lot.transform().position());
}

void Put(CellManager* cell, gw::Ref<gw::GameObject>& currentObject, const gw::Ref<gw::Collider>& collider,
         gw::GameObject* go) {
  if (cell) cell->SetNeighborStatus();
  currentObject = go;
  // A null `go` means the place was left, so the collider comes back on.
  if (collider) collider->SetEnabled(!go);
  if (cell) cell->SetNeighborStatus();
}

}  // namespace LotOccupancy
