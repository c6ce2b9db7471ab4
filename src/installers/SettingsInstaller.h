// The installer that binds the game's eight authored data assets into the injection container, each as
// the single instance of its own type.
#pragma once

#include "core/installers/LevelInstaller.h"
#include "flow/level/EnvironmentContainer.h"
#include "platform/di/DataAssetInstaller.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class GameObjListSO;
class LevelCoinContainer;
class LevelSOContainer;
class LevelXpContainer;
class SoundContainer;
class TutorialContainer;
class UIElementContainer;

namespace Ombrin::Installers {

class SettingsInstaller : public gw::DataAssetInstaller {
 public:
  static void Fields(gw::FieldList<SettingsInstaller>& f);

  // Binds in declared order; a field left empty in the asset is reported and skipped.
  void InstallBindings(gw::DiContainer& container) override;

 private:
  gw::Ref<LevelXpContainer> xpContainer;
  gw::Ref<LevelSOContainer> level;
  gw::Ref<UIElementContainer> uıElementContainer;
  gw::Ref<LevelCoinContainer> coinContainer;
  gw::Ref<SoundContainer> soundContainer;
  gw::Ref<EnvironmentContainer> environmentContainer;
  gw::Ref<TutorialContainer> tutorialContainer;
  gw::Ref<GameObjListSO> levelElementContainer;
};

// Registers the installer and the eight data-asset types so that files can name them.
void RegisterInstallerTypes();

}  // namespace Ombrin::Installers
