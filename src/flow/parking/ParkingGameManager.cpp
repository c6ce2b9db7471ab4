/*
 * Joins the play counters, the saved parking progress and the two parking views into one attempt.
 * Start finds the views, after which Update can show the parked count and the buttons can act; the
 * win event is heard from OnEnable until OnDisable. A win passes through SetWin, which moves the
 * progress on before it opens the win view. The buttons therefore only load scenes and change no
 * progress themselves.
 */
#include "flow/parking/ParkingGameManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "flow/parking/ParkingDataManager.h"
#include "flow/play/PlayManager.h"
#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "ui/parking/ParkingPanelView.h"
#include "ui/parking/ParkingWinPanelView.h"
#include "ui/views/UIManager.h"

void ParkingGameManager::Fields(gw::FieldList<ParkingGameManager>& f) {
  f.inject("parkingDataManager", &ParkingGameManager::parkingDataManager);
  f.inject("uiManager", &ParkingGameManager::uiManager);
  f.inject("playManager", &ParkingGameManager::playManager);
  f.field("currentGameState", &ParkingGameManager::currentGameState);
  f.field("triggerOnce", &ParkingGameManager::triggerOnce);
}

void ParkingGameManager::OnEnable() {
  EventManager::SetWin.Add(*this, &ParkingGameManager::SetWin);
}

void ParkingGameManager::OnDisable() {
  EventManager::SetWin.Remove(*this, &ParkingGameManager::SetWin);
  UnwireButtons();
}

void ParkingGameManager::Start() {
  if (uiManager) {
    panel_ = uiManager->FindView<ParkingPanelView>();
    winPanel_ = uiManager->FindView<ParkingWinPanelView>();
  }
  if (panel_) {
    if (parkingDataManager) panel_->SetTitle(parkingDataManager->CurrentLevelNumber());
    WireButton(panel_->menuButton.get(), &ParkingGameManager::BackToMenu);
  }
  if (winPanel_) {
    WireButton(winPanel_->nextButton.get(), &ParkingGameManager::OpenNextLevel);
    WireButton(winPanel_->menuButton.get(), &ParkingGameManager::BackToMenu);
  }
  if (parkingDataManager) {
    gw::RunEvents::Emit("parking_level_started", {{"level", parkingDataManager->CurrentLevelNumber()}});
  }
}

// The parked count follows the play counters, which vehicles change as they arrive and leave.
void ParkingGameManager::Update() {
  if (!panel_ || !playManager) return;
  // Both shown values start at -1, so the first pass writes even a count of 0; after that the
  // panel is touched only when a counter changes.
  if (playManager->vehicleCount == shownPlaced_ && playManager->targetVehicleCount == shownVehicles_) return;
  shownPlaced_ = playManager->vehicleCount;
  shownVehicles_ = playManager->targetVehicleCount;
  panel_->SetProgress(shownPlaced_, shownVehicles_);
}

// `this` serves twice: as the owner key that UnwireButtons hands to RemoveOnClick, and as the
// object the stored action calls. Adding with another key would leave the action on the button
// after this component is disabled.
void ParkingGameManager::WireButton(gw::Button* button, void (ParkingGameManager::*action)()) {
  if (button) button->AddOnClick(this, [this, action] { (this->*action)(); });
}

void ParkingGameManager::UnwireButtons() {
  const auto unwire = [this](gw::Button* button) {
    if (button) button->RemoveOnClick(this);
  };
  if (panel_) unwire(panel_->menuButton.get());
  if (!winPanel_) return;
  unwire(winPanel_->nextButton.get());
  unwire(winPanel_->menuButton.get());
}

void ParkingGameManager::SetWin() {
  // The counters raise the event again if a vehicle leaves its lot and parks once more; without
  // this guard the same attempt would advance the progress twice.
  if (triggerOnce) return;
  triggerOnce = true;
  currentGameState = GameStates::GameOver;
  if (!parkingDataManager) return;
  // Read before AdvanceAfterWin moves the index. Winning with index 2 keeps 3 here for the log,
  // the run event and the win view, while the record already points at the following level.
  wonLevelNumber_ = parkingDataManager->CurrentLevelNumber();
  parkingDataManager->AdvanceAfterWin();
  gw::Debug::Log("Parking Level Completed " + std::to_string(wonLevelNumber_));
  gw::RunEvents::Emit("parking_win", {{"level", wonLevelNumber_}});
  // The win is already counted here, so a scene without the view loses only the display.
  if (!uiManager || !winPanel_) return;
  winPanel_->SetCleared(wonLevelNumber_);
  uiManager->ChangeViewStatus(winPanel_.get(), true);
}

void ParkingGameManager::OpenNextLevel() {
  LoadScene(kParkingSceneName);
}

void ParkingGameManager::BackToMenu() {
  LoadScene(kMenuSceneName);
}

void ParkingGameManager::LoadScene(const char* sceneName) {
  gw::World::Current().LoadScene(sceneName, "ParkingGameManager on '" + gameObject().ScenePath() + "'");
}
