/*
 * Turns earned points into a level, its thresholds and the fill of the bar. IncreaseXp is the
 * single way in: it updates the record, raises the level if the threshold is reached, lets
 * SetXpValues rebuild the display values, and saves at the end. The level record is the shared
 * state, because SetXpValues reads the total and the level back from it instead of trusting the
 * members. The Barrage helpers hide whether a level lies inside the authored list or beyond it.
 */
#include "flow/xp/XpManager.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/RecordRanges.h"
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
  // Found before SetXpValues, which draws the bar on this view; the fill time of 0 is for the
  // opening display.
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
  if (level < 0 || level >= BarrageCount()) return InfiniteBarrage();
  return xpContainer->LevelXpBarrages[static_cast<size_t>(level)];
}

// A count past the list adds nothing more, and a count of 0 gives 0; the fixed amounts beyond the
// list are added by SetXpValues.
long long XpManager::SumOfBarrages(int count) const {
  long long sum = 0;
  for (int i = 0; i < std::min(count, BarrageCount()); ++i) sum += Barrage(i);
  return sum;
}

int XpManager::InfiniteBarrage() const {
  // Without a container, a fresh one supplies its default amount, so the thresholds still rise.
  return xpContainer ? xpContainer->InfiniteLevelBarrage : LevelXpContainer{}.InfiniteLevelBarrage;
}

void XpManager::SetXpValues(float fillTime) {
  if (!dataManager) return;
  const Ombrin::Holders::LevelData& levelData = dataManager->levelData;
  // The data manager brings a loaded record into range; an edited one (the development menu) is kept in it
  // here too, so the level is never outside the list's indices or the range the sums are made for.
  currentLevel = std::clamp(levelData.FakeLevelIndex, 0, RecordRanges::kMaxLevelIndex);
  const int n = BarrageCount();
  const long long infinite = InfiniteBarrage();
  // Thresholds are summed wide: a high level times the fixed amount passes the int range long before the
  // level number does. They are kept saturated at INT_MAX.
  if (currentLevel > n - 1) {
    // With a list of 50 and 80 and a fixed amount of 100, level 3 starts at 130 + 100 * 1 = 230
    // and ends at 130 + 100 * 2 = 330. An empty list always takes this branch, and level 0 then
    // runs from 0 to 100.
    const long long listTotal = SumOfBarrages(n);
    nextLevelTotalXp = RecordRanges::Saturate(listTotal + infinite * (currentLevel - n + 1LL));
    leveledUpXp = RecordRanges::Saturate(listTotal + infinite * (currentLevel - n));
    nextLevelXp = RecordRanges::Saturate(infinite);
  } else {
    // In the same list, level 1 ends at 50 + 80 = 130, starts at 50 and needs 80.
    nextLevelTotalXp = RecordRanges::Saturate(SumOfBarrages(currentLevel + 1));
    leveledUpXp = RecordRanges::Saturate(SumOfBarrages(currentLevel));
    nextLevelXp = Barrage(currentLevel);
  }
  playerTotalXp = levelData.CurrentXp;
  // Points within the level: a total of 70 at a level that starts at 50 shows 20.
  playerCurrentLevelXp = RecordRanges::Saturate(static_cast<long long>(playerTotalXp) - leveledUpXp);
  if (gamePanelView)
    gamePanelView->SetXpBar(static_cast<float>(playerCurrentLevelXp), static_cast<float>(nextLevelXp),
                            fillTime);
}

void XpManager::IncreaseXp(int value) {
  if (!dataManager) return;
  playerTotalXp = RecordRanges::AddGain(playerTotalXp, value, RecordRanges::kMaxXp);
  // Must be written before SetXpValues, which copies CurrentXp back into `playerTotalXp`;
  // otherwise the gain would be lost.
  dataManager->levelData.CurrentXp = playerTotalXp;
  if (playerTotalXp >= nextLevelTotalXp) {
    gw::Debug::Log("Player Level Up");
    // Raised before LevelUp, so a listener called at once still reads the old level here.
    EventManager::PlayerLevelUp.Invoke();
    LevelUp();
  }
  SetXpValues(kBarFillTime);
  // Saved last, so the points and a raised PlayerLevelIndex go into the same record.
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::LEVEL_DATA, dataManager->levelData);
}

void XpManager::LevelUp() {
  if (currentLevel < RecordRanges::kMaxLevelIndex) currentLevel += 1;
  dataManager->levelData.PlayerLevelIndex = currentLevel;
  const bool beyondList = currentLevel > BarrageCount() - 1;
  // The end moves by the cost of the new level and the start by the cost of the one just passed.
  // Going from level 0 to 1 with costs 50 and 80, the end goes from 50 to 130 and the start from 0
  // to 50.
  const int next = beyondList ? InfiniteBarrage() : Barrage(currentLevel);
  const int passed = beyondList ? InfiniteBarrage() : Barrage(currentLevel - 1);
  nextLevelTotalXp = RecordRanges::Saturate(static_cast<long long>(nextLevelTotalXp) + next);
  leveledUpXp = RecordRanges::Saturate(static_cast<long long>(leveledUpXp) + passed);
  if (gamePanelView) gamePanelView->SetLevelValues(currentLevel);
}
