/*
 * Loads the shipped installer asset and checks what it puts into a dependency container, then that
 * a scene's components receive those bindings. The project container is filled first, a scene
 * context joins it to the world, and loading a scene lets the context fill the injected fields.
 * The last test uses an installer with nothing assigned to see how gaps are handled.
 */
#include <gtest/gtest.h>

#include "core/installers/GameObjListSO.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "flow/xp/LevelXpContainer.h"
#include "fx/sound/SoundContainer.h"
#include "installers/SettingsInstaller.h"
#include "main/game/GameContent.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/di/SceneContext.h"
#include "platform/log/Debug.h"
#include "ui/floating/UIElementContainer.h"

namespace InstallerTests {

using Ombrin::Installers::SettingsInstaller;

// Asks for two assets bound in the project container and one component that lives in the scene, so
// a single object shows whether both sources are searched.
struct LevelReader : gw::Behaviour {
  gw::Ref<LevelSOContainer> levelSoContainer;
  gw::Ref<SoundContainer> soundContainer;
  gw::Ref<Vellmark::LevelBuilder::LevelInstaller> levelInstaller;
  static void Fields(gw::FieldList<LevelReader>& f) {
    f.inject("levelSoContainer", &LevelReader::levelSoContainer);
    f.inject("soundContainer", &LevelReader::soundContainer);
    f.inject("levelInstaller", &LevelReader::levelInstaller);
  }
};

class SettingsInstallerTest : public ::testing::Test {
 protected:
  // The shipped installer data reaches the levels and their templates, so every game type is needed.
  SettingsInstallerTest() { game::RegisterGameContent(); }
  gw::Engine engine;
  gw::AssetDatabase assets{GW_ASSETS_DIR};
};

// The order is compared as well as the set, so adding, removing or moving a binding means changing
// this list.
TEST_F(SettingsInstallerTest, BindsTheEightAuthoredAssetsInOrder) {
  gw::DiContainer project;
  assets.Load<SettingsInstaller>("data/SettingsInstaller.json").InstallBindings(project);
  const std::vector<std::type_index> expected = {typeid(LevelXpContainer),   typeid(LevelSOContainer),
                                                 typeid(UIElementContainer), typeid(LevelCoinContainer),
                                                 typeid(SoundContainer),     typeid(EnvironmentContainer),
                                                 typeid(TutorialContainer),  typeid(GameObjListSO)};
  EXPECT_EQ(project.boundTypes(), expected);
  // Compares addresses: loading the same path again must give the very object that was bound, not
  // a second copy.
  EXPECT_EQ(project.Resolve<LevelSOContainer>(), &assets.Load<LevelSOContainer>("data/LevelSOContainer.json"))
      << "the one shared asset is bound";
}

TEST_F(SettingsInstallerTest, SceneInjectionSeesProjectAssetsAndTheLevelInstaller) {
  gw::DiContainer project;
  assets.Load<SettingsInstaller>("data/SettingsInstaller.json").InstallBindings(project);
  // Created before the scene is loaded, so it is in place when the scene's objects need their
  // fields filled.
  gw::SceneContext context(engine.world(), project);
  engine.world().SetBuildList(
      {{"PlayScene", [](gw::Scene&) {
          gw::GameObject::Create("installer").AddComponent<Vellmark::LevelBuilder::LevelInstaller>();
          gw::GameObject::Create("loader").AddComponent<LevelReader>();
        }}});
  engine.world().LoadScene("PlayScene");
  engine.Tick(1.f / 60);
  auto* reader = gw::FindObjectOfType<LevelReader>();
  ASSERT_NE(reader, nullptr);
  // A field that could not be filled would be listed here, which tells more than the null check
  // below.
  EXPECT_TRUE(context.lastProblems().empty());
  EXPECT_TRUE(reader->levelSoContainer && reader->soundContainer && reader->levelInstaller);
}

// Every one of the eight fields is empty, so eight messages and no bindings show that one gap does
// not stop the rest from being looked at.
TEST_F(SettingsInstallerTest, AnEmptyFieldIsReportedAndSkipped) {
  gw::LogCapture log;
  SettingsInstaller empty;
  gw::DiContainer project;
  empty.InstallBindings(project);
  EXPECT_TRUE(project.boundTypes().empty());
  EXPECT_EQ(log.Count("is not set"), 8);
}

}  // namespace InstallerTests
