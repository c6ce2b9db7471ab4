/*
 * Drives the loading screen with one tween, whose setter fills the bar and whose completion brings
 * up the menu. Starting the game is left to the level loader, which this controller merely
 * enables.
 */
#include "flow/level/LoadingController.h"

#include "flow/level/LevelLoader.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

void LoadingController::Fields(gw::FieldList<LoadingController>& f) {
  f.inject("levelLoader", &LoadingController::levelLoader);
  f.field("loadingBar", &LoadingController::loadingBar);
  f.field("mainMenu", &LoadingController::mainMenu);
  f.field("loadingPanel", &LoadingController::loadingPanel);
  f.field("loadingDuration", &LoadingController::loadingDuration);
}

void LoadingController::Start() {
  // The tween reads its starting value from the bar, so emptying it first makes the fill run from
  // 0 whatever the scene was saved with.
  SetFill(0.f);
  ShowMenu(false);
  // The tween lives as long as this controller; the bar and panels are read through their handles.
  gw::Tweens::To([this] { return loadingBar ? loadingBar->fillAmount : 0.f; },
                 [this](float amount) { SetFill(amount); }, 1.f, loadingDuration)
      .SetEase(gw::Ease::InOutExpo)
      .SetTarget(this, LifeToken())
      .OnComplete([this] { ShowMenu(true); });
}

void LoadingController::StartGame() {
  if (!levelLoader) {
    gw::Debug::LogWarning("LoadingController on '" + name() + "' has no level loader to start the game with");
    return;
  }
  // Enabling is enough: the loader's own first frame then opens the play scene, as this is the
  // loading scene.
  levelLoader->SetEnabled(true);
}

void LoadingController::SetFill(float amount) {
  if (loadingBar) loadingBar->fillAmount = amount;
}

// Exactly one of the two is meant to show, so both follow the same flag; an unset one is skipped.
void LoadingController::ShowMenu(bool menuUp) {
  if (mainMenu) mainMenu->SetActive(menuUp);
  if (loadingPanel) loadingPanel->SetActive(!menuUp);
}
