/*
 * Keeps an obstacle's visible state, its grid cell and the path-finding graph in step. Start takes
 * the cell and reads whether the obstacle stands; Switch then goes to SetActive or SetDeActive,
 * depending on isActivate. Both ignore calls until the initial delay has passed, and both end with
 * a graph rescan, after the obstacle object has been switched, so that the graph sees the new
 * state.
 */
#include "parking/obstacles/ObstacleController.h"

#include "parking/grid/CellManager.h"
#include "parking/items/ParkingGraph.h"
#include "platform/anim/Animator.h"
#include "platform/log/Debug.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void ObstacleController::Fields(gw::FieldList<ObstacleController>& f) {
  f.field("cellManager", &ObstacleController::cellManager);
  f.field("isOnce", &ObstacleController::isOnce);
  f.field("obstacleAnimator", &ObstacleController::obstacleAnimator);
  f.field("isActivate", &ObstacleController::isActivate);
  f.field("obstacle", &ObstacleController::obstacle);
  f.field("stick", &ObstacleController::stick);
  f.field("baseMeshRenderer", &ObstacleController::baseMeshRenderer);
  f.field("activeMaterial", &ObstacleController::activeMaterial);
  f.field("deActiveMaterial", &ObstacleController::deActiveMaterial);
  f.field("activeEffect", &ObstacleController::activeEffect);
  f.field("deActiveEffect", &ObstacleController::deActiveEffect);
  f.field("isInitialSet", &ObstacleController::isInitialSet);
  f.field("matArray", &ObstacleController::matArray);
}

void ObstacleController::Start() {
  // The obstacle is standing when the level shows it standing, so the first switch takes it down.
  isActivate = obstacle && obstacle->activeSelf();
  if (!cellManager) cellManager = ParkingGraph::CellAt(transform().position());
  // Only a free cell without a lot is taken; otherwise the obstacle still keeps its reference to
  // the cell.
  if (cellManager && !cellManager->currentObject && !cellManager->parkingLotController) {
    cellManager->SetItem(&gameObject());
  }
  // A starting copy of the materials, so that SetStateMaterial changes one slot and keeps the
  // others. One-time obstacles do not change material when they go.
  if (!isOnce && baseMeshRenderer) matArray = baseMeshRenderer->materials;
  StartCoroutine(SetInitialAfterDelay());
}

gw::Routine ObstacleController::SetInitialAfterDelay() {
  co_await gw::WaitForSeconds{kInitialDelay};
  isInitialSet = true;
}

void ObstacleController::Switch() {
  if (isActivate) {
    SetDeActive();
  } else {
    SetActive();
  }
}

void ObstacleController::SetActive() {
  if (!isInitialSet) return;
  isActivate = true;
  ShowState(true);
  // The standing state wears deActiveMaterial and the lowered one activeMaterial, just as
  // ShowState pairs deActiveEffect with standing.
  SetStateMaterial(deActiveMaterial);
  ParkingGraph::Rescan();
}

void ObstacleController::SetDeActive() {
  if (!isInitialSet) return;
  if (isOnce) {
    if (obstacle) obstacle->SetActive(false);
    // Gone for good: the cell is let go once.
    gw::Ref<CellManager> cell = cellManager;
    // Cleared before the cell is told, so a further call finds no cell and cannot empty it again
    // after something else has moved in.
    cellManager = nullptr;
    if (cell) cell->SetItem(nullptr);
    if (obstacleAnimator) obstacleAnimator->SetBool("Trigger", true);
  } else {
    isActivate = false;
    ShowState(false);
    SetStateMaterial(activeMaterial);
    gw::Debug::Log("Set DeActive");
  }
  ParkingGraph::Rescan();
}

void ObstacleController::ShowState(bool standing) {
  if (obstacle) obstacle->SetActive(standing);
  if (stick) {
    // Stops a swing still under way, so that a quick second switch does not leave two tweens
    // pulling the stick to different angles.
    gw::Tweens::Kill(stick.get());
    gw::DOLocalRotate(*stick, {0.f, 0.f, standing ? 0.f : kLoweredStickAngle}, kSwingSeconds);
  }
  if (activeEffect) activeEffect->SetActive(!standing);
  if (deActiveEffect) deActiveEffect->SetActive(standing);
}

void ObstacleController::SetStateMaterial(const gw::Ref<gw::MaterialAsset>& material) {
  if (!baseMeshRenderer || !material) return;
  // Slot 1 needs at least two entries: a base with one material grows from 1 to 2, and longer
  // arrays keep their size.
  if (matArray.size() <= static_cast<size_t>(kStateMaterialSlot)) matArray.resize(kStateMaterialSlot + 1);
  matArray[kStateMaterialSlot] = material->material;
  baseMeshRenderer->materials = matArray;
}
