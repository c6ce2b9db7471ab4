// The parking scene's referee. It puts the level title and the parked count on the parking panel, and
// wires the panels' buttons. The first win of an attempt (the play counters raise SetWin once every
// vehicle stands on its own lot) counts the win and moves the parking progress on, saved at once, then
// opens the parking win view. Its Next button reloads the parking scene, which builds the next level; the
// Menu buttons go back to the loading scene and its main menu. Nothing here touches the traffic progress.
#pragma once

#include "flow/game/GameStates.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class ParkingDataManager;
class ParkingPanelView;
class ParkingWinPanelView;
class PlayManager;
class UIManager;
namespace gw {
class Button;
}  // namespace gw

class ParkingGameManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  static constexpr const char* kParkingSceneName = "ParkingScene";
  static constexpr const char* kMenuSceneName = "Loading";

  gw::Ref<ParkingDataManager> parkingDataManager;
  gw::Ref<UIManager> uiManager;
  gw::Ref<PlayManager> playManager;
  GameStates currentGameState = GameStates::WaitingToStart;
  bool triggerOnce = false;  // set by the first win of this attempt

  static void Fields(gw::FieldList<ParkingGameManager>& f);

  // Event hub handler (subscribed while enabled).
  void SetWin();
  // Loads the parking scene again: the next level after a win, the same one otherwise.
  void OpenNextLevel();
  void BackToMenu();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void WireButton(gw::Button* button, void (ParkingGameManager::*action)());
  void UnwireButtons();
  void LoadScene(const char* sceneName);

  gw::Ref<ParkingPanelView> panel_;
  gw::Ref<ParkingWinPanelView> winPanel_;
  int shownPlaced_ = -1;
  int shownVehicles_ = -1;
  int wonLevelNumber_ = 0;
};
