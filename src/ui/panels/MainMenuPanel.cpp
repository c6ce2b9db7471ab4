/*
 * Runs the main menu's label and its two buttons. While the view is enabled, a click on either
 * button goes through StartWith to that button's own starter, and disabling the view takes the
 * handlers off again. The level label is written at Start and again each time the menu is shown.
 */
#include "ui/panels/MainMenuPanel.h"

#include <string>

#include "flow/data/DataManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/panels/IGameStarter.h"

void MainMenuPanel::Fields(gw::FieldList<MainMenuPanel>& f) {
  f.inject("dataManager", &MainMenuPanel::dataManager);
  f.field("mainMenuPanel", &MainMenuPanel::mainMenuPanel);
  f.field("levelText", &MainMenuPanel::levelText);
  f.field("playButton", &MainMenuPanel::playButton);
  f.field("gameStarter", &MainMenuPanel::gameStarter);
  f.field("parkingButton", &MainMenuPanel::parkingButton);
  f.field("parkingStarter", &MainMenuPanel::parkingStarter);
}

void MainMenuPanel::OnEnable() {
  // The handlers are registered under `this`, the same key OnDisable hands back to remove them, so
  // a button added here needs its removal there too.
  if (playButton) playButton->AddOnClick(this, [this] { PlayButton(); });
  if (parkingButton) parkingButton->AddOnClick(this, [this] { ParkingButton(); });
}

void MainMenuPanel::OnDisable() {
  if (playButton) playButton->RemoveOnClick(this);
  if (parkingButton) parkingButton->RemoveOnClick(this);
}

void MainMenuPanel::Start() {
  SetLevelText();
}

void MainMenuPanel::ShowMainMenu() {
  if (mainMenuPanel) mainMenuPanel->SetActive(true);
  SetLevelText();
}

void MainMenuPanel::CloseMainMenu() {
  if (mainMenuPanel) mainMenuPanel->SetActive(false);
}

void MainMenuPanel::PlayButton() {
  StartWith(gameStarter.get(), "play");
}

void MainMenuPanel::ParkingButton() {
  StartWith(parkingStarter.get(), "parking");
}

void MainMenuPanel::StartWith(IGameStarter* starter, const char* buttonName) {
  if (!starter) {
    // The warning names the button and this view, so a starter left unassigned in the scene can be
    // traced.
    gw::Debug::LogWarning(std::string("The ") + buttonName + " button of '" + name() +
                          "' has nothing to start the game with");
    return;
  }
  starter->StartGame();
}

void MainMenuPanel::SetLevelText() {
  if (!levelText) return;
  // The stored index counts from 0 and the label from 1: index 4 reads "Level 5". Without a data
  // manager it falls back to "Level 1".
  const int fakeLevelIndex = dataManager ? dataManager->levelData.FakeLevelIndex : 0;
  levelText->SetText("Level " + std::to_string(fakeLevelIndex + 1));
}
