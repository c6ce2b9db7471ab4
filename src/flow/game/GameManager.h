// The play scene's referee. On creation it reports the level start and skips a level whose tutorial is
// already completed once the level list is looping. The first of the win and lose notifications decides
// the attempt: a win pays the level's gold, advances the level counters (the list loops from its loop
// start while the number shown keeps counting) and saves both in one transaction, then opens the win view
// and plays the level-completed sound (a save that fails leaves the progress in memory and the game
// going); a loss opens the lose view a second later. The next-level notification reports the outcome and
// reloads the play scene, which builds the (possibly advanced) level.
//
// The play scene is reloaded through the RestartLevel notification, which the level loader handles by
// loading the play scene again. A reload decided on creation is raised on the first frame, once every
// service of the scene (the level loader among them) listens.
#pragma once

#include "core/events/EventPayloads.h"
#include "flow/game/GameStates.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"

class DataManager;
class LevelCoinContainer;
class LevelSOContainer;
class SoundManager;
class TutorialContainer;
class UIManager;

class GameManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  static constexpr float kFailPanelDelay = 1.f;

  gw::Ref<DataManager> dataManager;
  gw::Ref<UIManager> uiManager;
  gw::Ref<LevelSOContainer> levelSOContainer;
  gw::Ref<LevelCoinContainer> levelCoinContainer;
  gw::Ref<SoundManager> soundManager;
  gw::Ref<TutorialContainer> tutorialContainer;
  GameStates currentGameState = GameStates::WaitingToStart;
  bool triggerOnce = false;                     // set by the first win or loss of this attempt
  LoseReason loseReason = LoseReason::Unknown;  // of the loss that decided the attempt

  static void Fields(gw::FieldList<GameManager>& f);
  static void Methods(gw::MethodList<GameManager>& m) {
    m.method("ShowFailPanelWithDelay", &GameManager::ShowFailPanelWithDelay);
  }

  GameStates GetCurrentGameState() const { return currentGameState; }

  // Event hub handlers (subscribed while enabled).
  void SetWin();
  void SetLose();
  void NoteLoseReason(LoseReason reason);
  void OpenNextLevel(bool isSuccess);

  // Opens the lose view; runs as a delayed call one second after the loss.
  void ShowFailPanelWithDelay();

  // The gold a win pays with `fakeLevelIndex` levels passed: the list entry while the index is below the
  // list's last position, else the fixed amount.
  int RewardFor(int fakeLevelIndex) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReportLevelStart();
  void SkipCompletedTutorialLevel();
  // RealLevelIndex + 1 (back to the loop start at the end of the list) and FakeLevelIndex + 1.
  void AdvanceLevelIndexes();
  void SaveLevelData();
  void ReloadPlayScene();
  void ShowWinPanel(int reward);
  // Pays the reward and advances the level indexes, saved together.
  void SaveWinProgress(int reward);

  bool reloadOnStart_ = false;
};
