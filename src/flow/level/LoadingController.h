// The loading scene's screen: on its first frame it fills the loading bar from empty to full over
// `loadingDuration` seconds (ease in-out-expo) with the loading panel up, then swaps the panel for the main
// menu. The menu's play button calls StartGame, which enables the scene's level loader; the loader then
// loads the play scene.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "ui/panels/IGameStarter.h"

class LevelLoader;
namespace gw {
class GameObject;
class Image;
}  // namespace gw

class LoadingController : public gw::Behaviour, public IGameStarter {
 public:
  gw::Ref<LevelLoader> levelLoader;
  gw::Ref<gw::Image> loadingBar;
  gw::Ref<gw::GameObject> mainMenu;
  gw::Ref<gw::GameObject> loadingPanel;
  float loadingDuration = 0.f;  // seconds

  static void Fields(gw::FieldList<LoadingController>& f);
  static void Methods(gw::MethodList<LoadingController>& m) {
    m.method("StartGame", &LoadingController::StartGame);
  }

  // Enables the level loader; a warning when the scene has none.
  void StartGame() override;

 protected:
  void Start() override;

 private:
  void SetFill(float amount);
  void ShowMenu(bool menuUp);
};
