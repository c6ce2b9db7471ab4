#include "flow/xp/XpManager.h"

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/xp/LevelXpContainer.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "services/save/SaveManager.h"
#include "ui/panels/GamePanelView.h"
#include "ui/views/UIManager.h"

void XpManager::Fields(gw::FieldList<XpManager>& f) {
  f.inject("dataManager", &XpManager::dataManager);
  f.inject("xpContainer", &XpManager::xpContainer);
  f.inject("uiManager", &XpManager::uiManager);
  f.field("gamePanelView", &XpManager::gamePanelView);
  f.field("currentLevel", &XpManager::currentLevel);
  f.field("playerTotalXp", &XpManager::playerTotalXp);
  f.field("playerCurrentLevelXp", &XpManager::playerCurrentLevelXp);
  f.field("nextLevelTotalXp", &XpManager::nextLevelTotalXp);
  f.field("nextLevelXp", &XpManager::nextLevelXp);
  f.field("leveledUpXp", &XpManager::leveledUpXp);
}

void XpManager::OnEnable() {
  EventManager::IncreaseXp.Add(*this, &XpManager::IncreaseXp);
}

void XpManager::OnDisable() {
  EventManager::IncreaseXp.Remove(*this, &XpManager::IncreaseXp);
}

void XpManager::Start() {
  gamePanelView = uiManager ? uiManager->FindView<GamePanelView>() : nullptr;
  SetXpValues(0.f);
  if (gamePanelView) gamePanelView->SetLevelValues(currentLevel);
}

void XpManager::Update() {
  if (gw::Input::GetKeyDown(gw::KeyCode::Space)) IncreaseXp(kDebugKeyXp);
}

int XpManager::BarrageCount() const {
  return xpContainer ? static_cast<int>(xpContainer->LevelXpBarrages.size()) : 0;
}

int XpManager::Barrage(int level) const {
  return xpContainer->LevelXpBarrages[static_cast<size_t>(level)];
}

int XpManager::SumOfBarrages(int count) const {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += Barrage(i);
  return sum;
}

int XpManager::InfiniteBarrage() const {
  return xpContainer ? xpContainer->InfiniteLevelBarrage : LevelXpContainer{}.InfiniteLevelBarrage;
}

void XpManager::SetXpValues(float fillTime) {
  if (!dataManager) return;
  const Ombrin::Holders::LevelData& levelData = dataManager->levelData;
  currentLevel = levelData.FakeLevelIndex;
  const int n = BarrageCount();
  const int infinite = InfiniteBarrage();
  if (currentLevel > n - 1) {
    const int listTotal = SumOfBarrages(n);
    nextLevelTotalXp = listTotal + infinite * (currentLevel - n + 1);
    leveledUpXp = listTotal + infinite * (currentLevel - n);
    nextLevelXp = infinite;
  } else {
    nextLevelTotalXp = SumOfBarrages(currentLevel + 1);
    leveledUpXp = SumOfBarrages(currentLevel);
    nextLevelXp = Barrage(currentLevel);
  }
  playerTotalXp = levelData.CurrentXp;
  playerCurrentLevelXp = playerTotalXp - leveledUpXp;
  if (gamePanelView)
    gamePanelView->SetXpBar(static_cast<float>(playerCurrentLevelXp), static_cast<float>(nextLevelXp),
                            fillTime);
}

void XpManager::IncreaseXp(int value) {
  if (!dataManager) return;
  playerTotalXp += value;
  dataManager->levelData.CurrentXp = playerTotalXp;
  if (playerTotalXp >= nextLevelTotalXp) {
    gw::Debug::Log("Player Level Up");
    EventManager::PlayerLevelUp.Invoke();
    LevelUp();
  }
  SetXpValues(kBarFillTime);
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::LEVEL_DATA, dataManager->levelData);
}

void XpManager::LevelUp() {
  currentLevel += 1;
  dataManager->levelData.PlayerLevelIndex = currentLevel;
  if (currentLevel > BarrageCount() - 1) {
    nextLevelTotalXp += InfiniteBarrage();
    leveledUpXp += InfiniteBarrage();
  } else {
    nextLevelTotalXp += Barrage(currentLevel);
    leveledUpXp += Barrage(currentLevel - 1);
  }
  if (gamePanelView) gamePanelView->SetLevelValues(currentLevel);
}
