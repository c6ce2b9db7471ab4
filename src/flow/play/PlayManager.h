// The two counters of a level attempt: cars that reached their exit (the last one wins the level) and the
// moves left of the level's budget (a release made with none left loses it). Cars are counted on the first
// frame, so the level content must exist by then: the scene places the environment generator first. A mode
// with a panel of its own turns off the level title written on the traffic game panel (`writesLevelTitle`).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw
namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder
class DataManager;
class GamePanelView;
class HapticManager;
class UIManager;
class VfxManager;

class PlayManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  // The vehicle behaviours counted at start, known by their registered names: the traffic game's cars and
  // the parking grid's vehicles.
  static constexpr const char* kCarClass = "CarController";
  static constexpr const char* kGridVehicleClass = "VehicleController";

  gw::Ref<DataManager> dataManager;
  gw::Ref<VfxManager> vfxManager;
  gw::Ref<UIManager> uiManager;
  gw::Ref<GamePanelView> gamePanelView;
  gw::Ref<HapticManager> hapticManager;
  int vehicleCount = 0;
  int targetVehicleCount = 0;
  gw::Ref<Vellmark::LevelBuilder::Level> levelData;
  int moveCount = 0;
  gw::Ref<gw::GameObject> coinPrefab;
  bool writesLevelTitle = true;  // the moves or level title on the game panel

  static void Fields(gw::FieldList<PlayManager>& f);

  // A car reached its final target; the arrival that makes the count equal the cars counted wins.
  void AddScore();
  void DecreaseScore();
  // Spends one move of the budget (never below zero). A budget of N allows N releases: spending the last
  // move loses nothing by itself; the traffic decides once it has settled (LoseIfNotCleared).
  void DecreaseMoveCount();
  bool DoesLevelHaveMoveCount() const;
  // The level has a budget and every move of it is spent: taps release nothing more.
  bool AreMovesSpent() const;
  // The moves are spent and the released cars have arrived or stopped: unless every car arrived, the
  // level is lost, with a heavy vibration.
  void LoseIfNotCleared();

  // Active car and grid vehicle behaviours in the loaded scenes.
  static int CountCarsInScene();

 protected:
  void Start() override;
};
