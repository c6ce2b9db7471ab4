// The main menu view of the loading scene: a "Level N" label with the player-facing level number, an inner
// panel that opens and closes, and a play button that asks the loading controller to start the game.
// Closing the menu hides only the inner panel; the view itself stays as it is. A second button starts the
// parking mode the same way, through its own starter.
#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

class DataManager;
class IGameStarter;
namespace gw {
class Button;
class GameObject;
class TextLabel;
}  // namespace gw

class MainMenuPanel : public Tessaly::UIViewManager::ViewBase {
 public:
  gw::Ref<DataManager> dataManager;
  gw::Ref<gw::GameObject> mainMenuPanel;
  gw::Ref<gw::TextLabel> levelText;
  // The play button and what it starts; a click calls `gameStarter->StartGame()`.
  gw::Ref<gw::Button> playButton;
  gw::Ref<IGameStarter> gameStarter;
  // The Parking button and what it starts; a click calls `parkingStarter->StartGame()`.
  gw::Ref<gw::Button> parkingButton;
  gw::Ref<IGameStarter> parkingStarter;

  static void Fields(gw::FieldList<MainMenuPanel>& f);
  static void Methods(gw::MethodList<MainMenuPanel>& m) {
    m.method("ShowMainMenu", &MainMenuPanel::ShowMainMenu);
    m.method("CloseMainMenu", &MainMenuPanel::CloseMainMenu);
    m.method("PlayButton", &MainMenuPanel::PlayButton);
    m.method("ParkingButton", &MainMenuPanel::ParkingButton);
  }

  void ShowMainMenu();
  void CloseMainMenu();
  // Starts the game through `gameStarter`; a warning when there is none.
  void PlayButton();
  // Starts the parking mode through `parkingStarter`; a warning when there is none.
  void ParkingButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void SetLevelText();
  void StartWith(IGameStarter* starter, const char* buttonName);
};
