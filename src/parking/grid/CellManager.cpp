/*
 * Keeps one cell's occupancy and its neighbours' picture of it in step. SetItem stores the object,
 * status and collider state first, then runs SetNeighborStatus, whose passes read what was just
 * stored. The passes work through neighborList, which FindNeighbors fills from cellList, so until
 * both are set a change stays within the cell. A cell finds its own entry in a neighbour's list
 * with EntryFor and writes there directly.
 */
#include "parking/grid/CellManager.h"

#include "parking/lots/ParkingLotBase.h"
#include "parking/lots/ParkingLotObstacle.h"
#include "parking/obstacles/ObstacleController.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void CellManager::Fields(gw::FieldList<CellManager>& f) {
  f.base<ItemBase>();
  f.field("cellIndex", &CellManager::cellIndex);
  f.field("initialScale", &CellManager::initialScale);
  f.field("currentObject", &CellManager::currentObject);
  f.field("parkingLotController", &CellManager::parkingLotController);
  f.field("collider", &CellManager::collider);
  f.field("cellName", &CellManager::cellName);
  f.field("cellLabelNumber", &CellManager::cellLabelNumber);
  f.field("xCoordinate", &CellManager::xCoordinate);
  f.field("yCoordinate", &CellManager::yCoordinate);
  f.field("cellList", &CellManager::cellList);
  f.field("neighborList", &CellManager::neighborList);
  f.field("isInitial", &CellManager::isInitial);
}

void CellManager::Start() {
  if (!collider) collider = GetComponent<gw::Collider>();
}

void CellManager::SetItem(gw::GameObject* go) {
  currentObject = go;
  status = go ? Status::Full : Status::Empty;
  // SetItem can come before Start, so the collider is looked up here as well.
  if (!collider) collider = GetComponent<gw::Collider>();
  if (collider) collider->SetEnabled(!go);
  SetNeighborStatus();
}

// Rebuilds the list from scratch, so a second call leaves no duplicates. With cells 1 apart, the
// side neighbours lie at exactly 1 and are kept, while diagonals at about 1.41 are dropped.
void CellManager::FindNeighbors() {
  neighborList.clear();
  const gw::Vector3 here = transform().position();
  for (const gw::Ref<gw::GameObject>& cellObject : cellList) {
    if (!cellObject || cellObject.get() == &gameObject()) continue;
    auto* cell = cellObject->GetComponent<CellManager>();
    if (!cell) continue;
    if (gw::Vector3::Distance(here, cellObject->transform().position()) > kNeighborDistance) continue;
    neighborList.push_back({cell, &cellObject->transform(), cell->status == Status::Full});
  }
}

// The result points into the other cell's vector, so use it before that list changes.
Neighbor* CellManager::EntryFor(CellManager& other) {
  for (Neighbor& entry : other.neighborList) {
    if (entry.cellManager.get() == this) return &entry;
  }
  return nullptr;
}

bool CellManager::IsTaken() const {
  if (parkingLotController) return static_cast<bool>(parkingLotController->currentObject);
  return static_cast<bool>(currentObject);
}

void CellManager::SetNeighborStatus() {
  ShareLotStatus();
  ShareOwnStatusAndReact();
  ReadNeighbours();
}

void CellManager::ShareLotStatus() {
  if (!parkingLotController) return;
  for (Neighbor& neighbour : neighborList) {
    if (!neighbour.cellManager) continue;
    if (Neighbor* entry = EntryFor(*neighbour.cellManager)) {
      entry->isFull = static_cast<bool>(parkingLotController->currentObject);
    }
  }
}

void CellManager::ShareOwnStatusAndReact() {
  // A reaction may change the list's cells (an obstacle leaving its cell), so walk a copy of the handles.
  std::vector<gw::Ref<CellManager>> neighbours;
  for (const Neighbor& neighbour : neighborList) neighbours.push_back(neighbour.cellManager);
  for (const gw::Ref<CellManager>& neighbour : neighbours) {
    if (!neighbour) continue;
    if (Neighbor* entry = EntryFor(*neighbour)) entry->isFull = static_cast<bool>(currentObject);
    ReactNextTo(*neighbour);
  }
}

void CellManager::ReactNextTo(CellManager& neighbour) {
  if (!neighbour.currentObject) return;
  gw::GameObject& standing = *neighbour.currentObject;
  // Only a vehicle already marked isPlaced on this cell's lot sets off the obstacle; isOnce then
  // picks SetDeActive over Switch.
  if (auto* obstacle = standing.GetComponent<ObstacleController>(); obstacle && HoldsPlacedVehicle()) {
    if (obstacle->isOnce) {
      obstacle->SetDeActive();
    } else {
      obstacle->Switch();
    }
  }
  // The reaction above may have taken the obstacle off its cell, so the object is read afresh
  // instead of through standing.
  if (!neighbour.currentObject) return;
  if (auto* obstacleLot = neighbour.currentObject->GetComponent<ParkingLotObstacle>()) {
    if (obstacleLot->obstacleController)
      obstacleLot->obstacleController->cellManager = obstacleLot->cellManager;
    obstacleLot->DeActivateObstacle();
  }
}

// Looks at the lot alone: a cell without a lot gives false even with a vehicle on it.
bool CellManager::HoldsPlacedVehicle() const {
  if (!parkingLotController || !parkingLotController->currentObject) return false;
  const auto* vehicle = parkingLotController->currentObject->GetComponent<VehicleController>();
  return vehicle && vehicle->isPlaced;
}

// Runs last so that isFull reflects the cells as the reactions left them; IsTaken looks at what
// stands there, not at a stored flag.
void CellManager::ReadNeighbours() {
  for (Neighbor& neighbour : neighborList) {
    if (neighbour.cellManager) neighbour.isFull = neighbour.cellManager->IsTaken();
  }
}
