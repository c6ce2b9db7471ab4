/*
 * Maps a button's type to its action: raising a level event or closing the main menu. Start finds
 * the menu among the view switcher's views, and ButtonClick plays the sound and then branches on
 * buttonType. The sound has two routes, because only closing the menu stays in the same scene.
 */
#include "ui/panels/GeneralButtonController.h"

#include <typeinfo>

#include "core/events/EventManager.h"
#include "fx/sound/SoundManager.h"
#include "platform/log/Debug.h"
#include "ui/panels/MainMenuPanel.h"
#include "ui/views/UIManager.h"

void GeneralButtonController::Fields(gw::FieldList<GeneralButtonController>& f) {
  f.inject("uiManager", &GeneralButtonController::uiManager);
  f.inject("soundManager", &GeneralButtonController::soundManager);
  f.field("mainMenuPanel", &GeneralButtonController::mainMenuPanel);
  f.field("buttonType", &GeneralButtonController::buttonType);
}

// Looked up quietly: most buttons live where there is no main menu, and only CloseMainMenu needs one.
void GeneralButtonController::Start() {
  // A reference set beforehand is dropped, so the menu is either the one found below or null.
  mainMenuPanel = nullptr;
  if (!uiManager) return;
  for (const auto& ref : uiManager->views) {
    Tessaly::UIViewManager::ViewBase* view = ref.get();
    // The null test must come first, since typeid on a dereferenced null pointer throws. The match
    // is exact: a class derived from MainMenuPanel would not be found.
    if (view && typeid(*view) == typeid(MainMenuPanel)) {
      mainMenuPanel = static_cast<MainMenuPanel*>(view);
      return;
    }
  }
}

void GeneralButtonController::ButtonClick() {
  // The sound is requested before the action, so it does not depend on what the event handlers do
  // to the scene.
  PlayClick();
  switch (buttonType) {
    case GeneralButtonTypes::Lose:
      EventManager::OpenNextLevel.Invoke(false);
      break;
    case GeneralButtonTypes::OpenNextLevel:
      EventManager::OpenNextLevel.Invoke(true);
      break;
    case GeneralButtonTypes::CloseMainMenu:
      CloseMainMenu();
      break;
    case GeneralButtonTypes::Restart:
      EventManager::RestartLevel.Invoke();
      break;
  }
}

// Every type but closing the menu reloads the play scene, which would cut a click on the scene's source.
void GeneralButtonController::PlayClick() const {
  if (!soundManager) return;
  if (buttonType == GeneralButtonTypes::CloseMainMenu) {
    soundManager->PlayAudio(SoundType::ButtonClick, 0.f);
    return;
  }
  soundManager->PlayAudioAcrossLoads(SoundType::ButtonClick);
}

void GeneralButtonController::CloseMainMenu() {
  if (!mainMenuPanel) {
    gw::Debug::LogWarning("The button '" + name() + "' has no main menu to close");
    return;
  }
  mainMenuPanel->CloseMainMenu();
}
