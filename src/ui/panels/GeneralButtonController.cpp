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
  mainMenuPanel = nullptr;
  if (!uiManager) return;
  for (const auto& ref : uiManager->views) {
    Tessaly::UIViewManager::ViewBase* view = ref.get();
    if (view && typeid(*view) == typeid(MainMenuPanel)) {
      mainMenuPanel = static_cast<MainMenuPanel*>(view);
      return;
    }
  }
}

void GeneralButtonController::ButtonClick() {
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
  if (soundManager) soundManager->PlayAudio(SoundType::ButtonClick, 0.f);
}

void GeneralButtonController::CloseMainMenu() {
  if (!mainMenuPanel) {
    gw::Debug::LogWarning("The button '" + name() + "' has no main menu to close");
    return;
  }
  mainMenuPanel->CloseMainMenu();
}
