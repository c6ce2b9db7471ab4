/*
 * Ties each panel component in this folder to the name scene files use for it. The names match the
 * class names letter for letter, and all of them are registered in a single call.
 */
#include "ui/panels/PanelTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/panels/ButtonClickSound.h"
#include "ui/panels/GamePanelView.h"
#include "ui/panels/GeneralButtonController.h"
#include "ui/panels/GesturePanelView.h"
#include "ui/panels/LevelNameBanner.h"
#include "ui/panels/LostPanelView.h"
#include "ui/panels/MainMenuPanel.h"
#include "ui/panels/ProgressPanelView.h"
#include "ui/panels/SaveNotice.h"
#include "ui/panels/Score.h"
#include "ui/panels/ScorePanelView.h"
#include "ui/panels/SettingsPanelView.h"

namespace ui {

// The strings are what scene files refer to, so renaming a class must not change its string unless
// the scenes change with it. A new panel needs its include above and its own line here.
void RegisterPanelTypes() {
  gw::RegisterComponent<GamePanelView>("GamePanelView");
  gw::RegisterComponent<LostPanelView>("LostPanelView");
  gw::RegisterComponent<MainMenuPanel>("MainMenuPanel");
  gw::RegisterComponent<SettingsPanelView>("SettingsPanelView");
  gw::RegisterComponent<SaveNotice>("SaveNotice");
  gw::RegisterComponent<GeneralButtonController>("GeneralButtonController");
  gw::RegisterComponent<ButtonClickSound>("ButtonClickSound");
  gw::RegisterComponent<LevelNameBanner>("LevelNameBanner");
  gw::RegisterComponent<GesturePanelView>("GesturePanelView");
  gw::RegisterComponent<ProgressPanelView>("ProgressPanelView");
  gw::RegisterComponent<ScorePanelView>("ScorePanelView");
  gw::RegisterComponent<Score>("Score");
}

}  // namespace ui
