/*
 * Runs the registration functions of the platform and the game's libraries in one pass, then fills
 * the shared sprite library with icons. It has to finish before a scene is loaded, since scene
 * files refer to the registered types by name.
 */
#include "main/game/GameContent.h"

#include "flow/FlowTypes.h"
#include "flow/parking/ParkingTypes.h"
#include "fx/FxTypes.h"
#include "installers/SettingsInstaller.h"
#include "parking/ParkingTypes.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/nav/NavTypes.h"
#include "platform/render/SpriteLibrary.h"
#include "services/ServiceTypes.h"
#include "traffic/car/TrafficCarTypes.h"
#include "traffic/interaction/TrafficLaneTypes.h"
#include "ui/floating/FloatingTypes.h"
#include "ui/hand/HandTypes.h"
#include "ui/icons/GameIcons.h"
#include "ui/labels/LabelTypes.h"
#include "ui/onboarding/OnBoardingTypes.h"
#include "ui/panels/PanelTypes.h"
#include "ui/transitions/TransitionTypes.h"
#include "ui/tutorial/TutorialTypes.h"
#include "ui/views/ViewTypes.h"
#include "ui/win/WinTypes.h"

namespace game {

void RegisterGameContent() {
  gw::GameRuntime::RegisterPlatformTypes();
  gw::RegisterNavTypes();
  services::RegisterServiceTypes();
  Ombrin::Installers::RegisterInstallerTypes();
  flow::RegisterFlowTypes();
  // Not the same function as parking::RegisterParkingTypes below: each namespace registers its own
  // types, and both calls are needed.
  flow::RegisterParkingTypes();
  fx::RegisterFxTypes();
  ui::RegisterViewTypes();
  ui::RegisterPanelTypes();
  ui::RegisterTransitionTypes();
  ui::RegisterWinTypes();
  ui::RegisterFloatingTypes();
  ui::RegisterLabelTypes();
  ui::RegisterHandTypes();
  ui::RegisterTutorialTypes();
  ui::RegisterOnBoardingTypes();
  traffic::RegisterTrafficCarTypes();
  traffic::RegisterTrafficLaneTypes();
  parking::RegisterParkingTypes();
  gw::SpriteLibrary& sprites = gw::SpriteLibrary::Instance();
  // One icon stands for the whole set: once "coin" is there, a repeated call skips the icons. The
  // check works only as long as the set contains an icon of that name.
  if (!sprites.Contains("coin")) gw::icons::RegisterGameIcons(sprites);
}

}  // namespace game
