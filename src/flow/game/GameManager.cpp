/*
 * Runs one attempt at a level, from reporting its start to reloading the scene for the next. Awake
 * loads the records and may decide to skip the level; after that, event handlers drive everything.
 * SetWin and SetLose share the triggerOnce latch, so only the first of them takes effect. The
 * level counters live in the data manager's record and are advanced on a win or a skip, never in
 * OpenNextLevel, which only reports and reloads.
 */
#include "flow/game/GameManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "fx/sound/SoundManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"
#include "platform/scene/World.h"
#include "services/save/SaveManager.h"
#include "ui/panels/LostPanelView.h"
#include "ui/views/IWinPanelView.h"
#include "ui/views/UIManager.h"

using Tessaly::UIViewManager::IWinPanelView;
using Tessaly::UIViewManager::ViewBase;

namespace {
// The win panel is found by its class name: this layer only needs what IWinPanelView offers.
constexpr const char* kWinPanelClass = "WinPanelView";
}  // namespace

void GameManager::Fields(gw::FieldList<GameManager>& f) {
  f.inject("dataManager", &GameManager::dataManager);
  f.inject("uiManager", &GameManager::uiManager);
  f.inject("levelSOContainer", &GameManager::levelSOContainer);
  f.inject("levelCoinContainer", &GameManager::levelCoinContainer);
  f.inject("soundManager", &GameManager::soundManager);
  f.inject("tutorialContainer", &GameManager::tutorialContainer);
  f.field("currentGameState", &GameManager::currentGameState);
  f.field("triggerOnce", &GameManager::triggerOnce);
}

void GameManager::Awake() {
  if (!dataManager) {
    gw::Debug::LogWarning("GameManager on '" + name() + "' has no data manager; the level flow is off");
    return;
  }
  // Comes before both calls below, which read the level record. The start is reported before the
  // skip, so the report carries the counters as they were before a skip advances them.
  dataManager->EnsureLoaded();
  ReportLevelStart();
  SkipCompletedTutorialLevel();
}

void GameManager::Start() {
  if (reloadOnStart_) ReloadPlayScene();
}

void GameManager::OnEnable() {
  EventManager::SetWin.Add(*this, &GameManager::SetWin);
  EventManager::SetLose.Add(*this, &GameManager::SetLose);
  EventManager::ReportLoseReason.Add(*this, &GameManager::NoteLoseReason);
  EventManager::OpenNextLevel.Add(*this, &GameManager::OpenNextLevel);
}

void GameManager::OnDisable() {
  EventManager::SetWin.Remove(*this, &GameManager::SetWin);
  EventManager::SetLose.Remove(*this, &GameManager::SetLose);
  EventManager::ReportLoseReason.Remove(*this, &GameManager::NoteLoseReason);
  EventManager::OpenNextLevel.Remove(*this, &GameManager::OpenNextLevel);
}

void GameManager::ReportLevelStart() {
  const int buildIndex = gameObject().scene().buildIndex();
  // Scenes with these two build indexes report no level start, but the tutorial check in Awake
  // still runs in them.
  if (buildIndex == 0 || buildIndex == 1) return;
  const int level = dataManager->levelData.FakeLevelIndex + 1;
  gw::AnalyticsService::LevelStarted(level);
  gw::Debug::Log("Level Started " + std::to_string(level));
  gw::RunEvents::Emit("level_started", {{"level", level}, {"index", dataManager->levelData.RealLevelIndex}});
}

void GameManager::SkipCompletedTutorialLevel() {
  if (!tutorialContainer) return;
  const Vellmark::LevelBuilder::Level* level = dataManager->GetCurrentLevelSO();
  if (!level) return;
  const TutorialItem* tutorial = nullptr;
  for (const TutorialItem& item : tutorialContainer->tutorialItems) {
    // Matches the same Level object, not an equal name or index. If several tutorials point to one
    // level, the first in the list decides.
    if (item.tutorialLevel.get() == level) {
      tutorial = &item;
      break;
    }
  }
  if (!tutorial) return;
  gw::Debug::Log("There is tutorial for this level");
  if (!tutorial->isCompleted) {
    gw::Debug::Log("Tutorial is not completed yet");
    return;
  }
  const Ombrin::Holders::LevelData& levelData = dataManager->levelData;
  // Equal counters mean the list has not looped yet. With 10 levels and a loop start of 3, the
  // tenth win leaves RealLevelIndex at 3 and FakeLevelIndex at 10, and from then on completed
  // tutorial levels are skipped.
  if (levelData.RealLevelIndex == levelData.FakeLevelIndex) return;  // first pass: played as usual
  gw::Debug::Log("Tutorial is completed");
  // A skip moves both counters like a win but pays no gold. Each load of the scene skips at most
  // one level, so two such levels in a row take two reloads.
  AdvanceLevelIndexes();
  SaveLevelData();
  reloadOnStart_ = true;
}

int GameManager::RewardFor(int fakeLevelIndex) const {
  if (!levelCoinContainer) return 0;
  const std::vector<int>& coins = levelCoinContainer->LevelCoinList;
  // The size is cast to int before the subtraction, so an empty list gives -1 and falls through to
  // the fixed amount, where an unsigned size would wrap to a huge bound. With entries 10, 20, 30,
  // indexes 0 and 1 pay 10 and 20, and index 2 already pays the fixed amount.
  if (fakeLevelIndex >= 0 && fakeLevelIndex < static_cast<int>(coins.size()) - 1)
    return coins[static_cast<size_t>(fakeLevelIndex)];
  return levelCoinContainer->InfiniteCoinAmount;
}

void GameManager::SetWin() {
  if (triggerOnce) return;
  // Set before any call below, so a win or loss raised from inside one of them is ignored.
  triggerOnce = true;
  if (dataManager) {
    // Level and reward are both read before SaveWinProgress advances FakeLevelIndex; read later,
    // they would belong to the next level.
    const int level = dataManager->levelData.FakeLevelIndex + 1;
    const int reward = RewardFor(dataManager->levelData.FakeLevelIndex);
    SaveWinProgress(reward);
    // After the save, so a reported win is a saved one unless "saved" says otherwise.
    gw::RunEvents::Emit("win", {{"level", level},
                                {"reward", reward},
                                {"saved", Tessaly::SaveManager::SaveManager::IsEverythingSaved()}});
    ShowWinPanel(reward);
    if (soundManager) soundManager->PlayAudio(SoundType::LevelCompleted, -1.f);
  }
  currentGameState = GameStates::GameOver;
}

void GameManager::SaveWinProgress(int reward) {
  // One transaction: a kill or a failing store never pays the gold without advancing the level.
  const Tessaly::SaveManager::SaveBatch win;
  // The gold is added and saved by the economy manager's handler, so this call has to stay inside
  // the batch's lifetime to share its transaction with the level record.
  EventManager::IncreaseGold.Invoke(reward);
  AdvanceLevelIndexes();
  SaveLevelData();
}

void GameManager::ShowWinPanel(int reward) {
  if (!uiManager) return;
  ViewBase* view = uiManager->FindViewOfClass(kWinPanelClass);
  if (!view) return;
  uiManager->ChangeViewStatus(view, true);
  if (uiManager->winPanelView) uiManager->winPanelView->ShowRandomSuccessEmoji();
  // A view that does not implement IWinPanelView still opens, only without its reward text.
  if (auto* panel = dynamic_cast<IWinPanelView*>(view)) panel->SetRewardText(reward);
}

void GameManager::SetLose() {
  if (triggerOnce) return;
  triggerOnce = true;
  if (dataManager) gw::RunEvents::Emit("lose", {{"level", dataManager->levelData.FakeLevelIndex + 1}});
  // The call is made by name, so the string must match the one registered in Methods.
  Invoke("ShowFailPanelWithDelay", kFailPanelDelay);
  currentGameState = GameStates::GameOver;
}

// Only a reason reported before the outcome is decided belongs to it.
void GameManager::NoteLoseReason(LoseReason reason) {
  // The reason therefore has to arrive ahead of SetLose. A later report replaces an earlier one,
  // and with none it stays Unknown.
  if (!triggerOnce) loseReason = reason;
}

void GameManager::ShowFailPanelWithDelay() {
  if (!uiManager) return;
  LostPanelView* view = uiManager->FindView<LostPanelView>();
  if (!view) return;
  // Given to the view before it is opened, so it does not appear without its reason.
  view->ShowReason(loseReason);
  uiManager->ChangeViewStatus(view, true);
}

void GameManager::OpenNextLevel(bool isSuccess) {
  const int level = dataManager ? dataManager->levelData.FakeLevelIndex : 0;
  if (isSuccess) {
    gw::AnalyticsService::LevelCompleted(level);
    gw::Debug::Log("Level Completed " + std::to_string(level));
  } else {
    gw::AnalyticsService::LevelFailed(level);
    gw::Debug::Log("Level Failed " + std::to_string(level));
  }
  // The same reload serves both outcomes: after a win the counters have already moved on, and
  // after a loss they are unchanged, so the same level is played again.
  ReloadPlayScene();
  currentGameState = GameStates::WaitingToStart;
}

void GameManager::AdvanceLevelIndexes() {
  // Dereferences the data manager unchecked, as SaveLevelData does; Awake and SetWin test it
  // before either is reached.
  Ombrin::Holders::LevelData& levelData = dataManager->levelData;
  levelData.RealLevelIndex += 1;
  // Only an index that lands exactly on the count wraps, so this relies on the index having been
  // inside the list: with 10 levels, 9 becomes 10 and then the loop start. Without a level list it
  // just keeps counting.
  if (levelSOContainer && levelData.RealLevelIndex == levelSOContainer->LevelCount())
    levelData.RealLevelIndex = levelSOContainer->LoopStartLevelIndex;
  levelData.FakeLevelIndex += 1;
}

void GameManager::SaveLevelData() {
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::LEVEL_DATA, dataManager->levelData);
}

void GameManager::ReloadPlayScene() {
  EventManager::RestartLevel.Invoke();
}
