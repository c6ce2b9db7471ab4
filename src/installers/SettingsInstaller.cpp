/*
 * Passes authored data assets on to the injection container and registers the types involved.
 * Fields ties each asset reference to its key, InstallBindings offers the references one by one to
 * BindAsset, and RegisterInstallerTypes makes the type names known, which must happen before a
 * file that uses them is read.
 */
#include "installers/SettingsInstaller.h"

#include "core/installers/GameObjListSO.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "flow/xp/LevelXpContainer.h"
#include "fx/sound/SoundContainer.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Debug.h"
#include "ui/floating/UIElementContainer.h"

namespace Ombrin::Installers {
namespace {
// T comes from the declared type of the Ref, and that type is what the instance is bound as. An
// unset field costs just its own binding: the warning names it and the remaining fields are still
// bound.
template <typename T>
void BindAsset(gw::DiContainer& container, const gw::Ref<T>& asset, const char* field) {
  if (!asset) {
    gw::Debug::LogWarning(std::string("SettingsInstaller: '") + field + "' is not set; nothing bound for it");
    return;
  }
  container.BindInstance<T>(*asset);
}
}  // namespace

void SettingsInstaller::Fields(gw::FieldList<SettingsInstaller>& f) {
  f.field("xpContainer", &SettingsInstaller::xpContainer);
  f.field("level", &SettingsInstaller::level);
  // The key is spelled with a dotless ı, like the member. A plain i would make it a different
  // string, which files using this spelling would not match.
  f.field("uıElementContainer", &SettingsInstaller::uıElementContainer);
  f.field("coinContainer", &SettingsInstaller::coinContainer);
  f.field("soundContainer", &SettingsInstaller::soundContainer);
  f.field("environmentContainer", &SettingsInstaller::environmentContainer);
  f.field("tutorialContainer", &SettingsInstaller::tutorialContainer);
  f.field("levelElementContainer", &SettingsInstaller::levelElementContainer);
}

void SettingsInstaller::InstallBindings(gw::DiContainer& container) {
  BindAsset(container, xpContainer, "xpContainer");
  BindAsset(container, level, "level");
  BindAsset(container, uıElementContainer, "uıElementContainer");
  BindAsset(container, coinContainer, "coinContainer");
  BindAsset(container, soundContainer, "soundContainer");
  BindAsset(container, environmentContainer, "environmentContainer");
  BindAsset(container, tutorialContainer, "tutorialContainer");
  BindAsset(container, levelElementContainer, "levelElementContainer");
}

void RegisterInstallerTypes() {
  // Each asset type bound in InstallBindings is registered here as well, so a new container needs
  // a line in Fields, in InstallBindings and here. LevelInstaller is a component and therefore
  // goes to the other registry.
  gw::RegisterDataAsset<SettingsInstaller>("SettingsInstaller");
  gw::RegisterDataAsset<LevelXpContainer>();
  gw::RegisterDataAsset<LevelSOContainer>();
  gw::RegisterDataAsset<UIElementContainer>();
  gw::RegisterDataAsset<LevelCoinContainer>();
  gw::RegisterDataAsset<SoundContainer>();
  gw::RegisterDataAsset<EnvironmentContainer>();
  gw::RegisterDataAsset<TutorialContainer>();
  gw::RegisterDataAsset<GameObjListSO>();
  gw::RegisterComponent<Vellmark::LevelBuilder::LevelInstaller>("LevelInstaller");
}

}  // namespace Ombrin::Installers
