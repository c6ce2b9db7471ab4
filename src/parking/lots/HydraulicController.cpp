/*
 * Runs a hydraulic platform as a thin layer: LotOccupancy handles its place on a cell and what
 * stands on it, and Barriers does the lowering and raising on the fields that Parts lends out.
 */
#include "parking/lots/HydraulicController.h"

#include "parking/grid/CellManager.h"
#include "parking/lots/LotOccupancy.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void HydraulicController::Fields(gw::FieldList<HydraulicController>& f) {
  f.base<ItemBase>();
  f.field("cellManager", &HydraulicController::cellManager);
  f.field("isLowered", &HydraulicController::isLowered);
  f.field("barrier1", &HydraulicController::barrier1);
  f.field("barrier2", &HydraulicController::barrier2);
  f.field("obstacle", &HydraulicController::obstacle);
  f.field("currentObject", &HydraulicController::currentObject);
  f.field("collider", &HydraulicController::collider);
}

BarrierParts HydraulicController::Parts() {
  // Filled by position, so the order must match BarrierParts; swapping barrier1 and barrier2 would
  // still compile.
  return {*this, isLowered, currentObject, barrier1, barrier2, obstacle, rest_};
}

void HydraulicController::Start() {
  LotOccupancy::TakePlace(*this, collider, cellManager);
}

void HydraulicController::SetItem(gw::GameObject* go) {
  LotOccupancy::Put(cellManager.get(), currentObject, collider, go);
  // Carries out a raise that was asked for while the platform was occupied: Raise had then cleared
  // isLowered and stopped.
  if (!currentObject && !isLowered) RaiseBarriers();
}

void HydraulicController::LowerBarriers() {
  Barriers::Lower(Parts());
}

void HydraulicController::RaiseBarriers() {
  Barriers::Raise(Parts());
}
