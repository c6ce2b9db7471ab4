#include "main/game/GameContent.h"

#include "flow/FlowTypes.h"
#include "fx/FxTypes.h"
#include "installers/SettingsInstaller.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/nav/NavTypes.h"
#include "platform/render/SpriteLibrary.h"
#include "services/ServiceTypes.h"
#include "traffic/car/TrafficCarTypes.h"
#include "traffic/interaction/TrafficLaneTypes.h"
#include "ui/hand/HandTypes.h"
#include "ui/icons/GameIcons.h"
#include "ui/panels/PanelTypes.h"
#include "ui/transitions/TransitionTypes.h"
#include "ui/views/ViewTypes.h"
#include "ui/win/WinTypes.h"

namespace game {

void RegisterGameContent() {
  gw::GameRuntime::RegisterPlatformTypes();
  gw::RegisterNavTypes();
  services::RegisterServiceTypes();
  Ombrin::Installers::RegisterInstallerTypes();
  flow::RegisterFlowTypes();
  fx::RegisterFxTypes();
  ui::RegisterViewTypes();
  ui::RegisterPanelTypes();
  ui::RegisterTransitionTypes();
  ui::RegisterWinTypes();
  ui::RegisterHandTypes();
  traffic::RegisterTrafficCarTypes();
  traffic::RegisterTrafficLaneTypes();
  gw::SpriteLibrary& sprites = gw::SpriteLibrary::Instance();
  if (!sprites.Contains("coin")) gw::icons::RegisterGameIcons(sprites);
}

}  // namespace game
