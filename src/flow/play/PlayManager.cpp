/*
 * Keeps score of an attempt and announces its result through the event hub. Start fixes the target
 * by counting the vehicles present, and AddScore and DecreaseScore then move `vehicleCount`
 * towards or away from it. The move budget runs beside this: it is spent one by one, and
 * LoseIfNotCleared compares the two vehicle counts to decide a loss.
 */
#include "flow/play/PlayManager.h"

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/Level.h"
#include "fx/haptics/HapticManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "ui/panels/GamePanelView.h"
#include "ui/views/UIManager.h"

void PlayManager::Fields(gw::FieldList<PlayManager>& f) {
  f.inject("dataManager", &PlayManager::dataManager);
  f.inject("vfxManager", &PlayManager::vfxManager);
  f.inject("uiManager", &PlayManager::uiManager);
  f.field("gamePanelView", &PlayManager::gamePanelView);
  f.inject("hapticManager", &PlayManager::hapticManager);
  f.field("vehicleCount", &PlayManager::vehicleCount);
  f.field("targetVehicleCount", &PlayManager::targetVehicleCount);
  f.field("levelData", &PlayManager::levelData);
  f.field("moveCount", &PlayManager::moveCount);
  f.field("coinPrefab", &PlayManager::coinPrefab);
  f.field("writesLevelTitle", &PlayManager::writesLevelTitle);
}

void PlayManager::Start() {
  levelData = dataManager ? dataManager->GetCurrentLevelSO() : nullptr;
  moveCount = levelData ? levelData->moveCount : 0;
  targetVehicleCount = CountCarsInScene();
  if (!writesLevelTitle) return;
  gamePanelView = uiManager ? uiManager->FindView<GamePanelView>() : nullptr;
  if (gamePanelView) gamePanelView->SetLevelTitle(moveCount);
}

int PlayManager::CountCarsInScene() {
  const gw::ComponentType* carType = gw::FindComponentType(kCarClass);
  const gw::ComponentType* gridVehicleType = gw::FindComponentType(kGridVehicleClass);
  // One unregistered type does no harm, as its null pointer equals no component's type.
  if (!carType && !gridVehicleType) return 0;
  int count = 0;
  gw::World::Current().ForEachObject([&](gw::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      const gw::ComponentType* type = &component->type();
      if (type == carType || type == gridVehicleType) ++count;
    }
  });
  return count;
}

void PlayManager::AddScore() {
  vehicleCount += 1;
  // Tested for equality on each arrival: with a target of 3, a vehicle that leaves and returns
  // goes 3, 2, 3 and raises the event again, so listeners need their own once-only guard.
  if (vehicleCount == targetVehicleCount) EventManager::SetWin.Invoke();
}

void PlayManager::DecreaseScore() {
  vehicleCount -= 1;
}

void PlayManager::DecreaseMoveCount() {
  if (moveCount <= 0) return;
  moveCount -= 1;
  if (gamePanelView) gamePanelView->SetLevelTitle(moveCount);
}

bool PlayManager::DoesLevelHaveMoveCount() const {
  return levelData && levelData->moveCount > 0;
}

bool PlayManager::AreMovesSpent() const {
  // A level without a budget also has `moveCount` 0, so the authored number must be asked first to
  // tell "no limit" from "all spent".
  return DoesLevelHaveMoveCount() && moveCount <= 0;
}

void PlayManager::LoseIfNotCleared() {
  if (vehicleCount >= targetVehicleCount) return;
  // The reason goes out first, so a listener that keeps it already has it when the loss itself
  // arrives.
  EventManager::ReportLoseReason.Invoke(LoseReason::OutOfMoves);
  EventManager::SetLose.Invoke();
  if (hapticManager) hapticManager->Trigger(gw::HapticKind::HeavyImpact);
}
