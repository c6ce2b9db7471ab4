#include "flow/economy/EconomyManager.h"

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "services/save/SaveManager.h"
#include "ui/panels/GamePanelView.h"
#include "ui/views/UIManager.h"

void EconomyManager::Fields(gw::FieldList<EconomyManager>& f) {
  f.inject("dataManager", &EconomyManager::dataManager);
  f.inject("uiManager", &EconomyManager::uiManager);
  f.field("gamePanelView", &EconomyManager::gamePanelView);
}

void EconomyManager::OnEnable() {
  EventManager::IncreaseGold.Add(*this, &EconomyManager::IncreaseGold);
  EventManager::IncreaseDiamond.Add(*this, &EconomyManager::IncreaseDiamond);
}

void EconomyManager::OnDisable() {
  EventManager::IncreaseGold.Remove(*this, &EconomyManager::IncreaseGold);
  EventManager::IncreaseDiamond.Remove(*this, &EconomyManager::IncreaseDiamond);
}

void EconomyManager::Start() {
  gamePanelView = uiManager ? uiManager->FindView<GamePanelView>() : nullptr;
  const PlayerData* player = Player();
  if (!player || !gamePanelView) return;
  gamePanelView->SetGoldAmount(player->GoldAmount);
  gamePanelView->SetDiamondAmount(player->DiamondAmount);
}

PlayerData* EconomyManager::Player() const {
  return dataManager ? &dataManager->playerData : nullptr;
}

bool EconomyManager::CanEffortGold(int value) const {
  const PlayerData* player = Player();
  return player && player->GoldAmount >= value;
}

bool EconomyManager::CanEffortDiamond(int value) const {
  const PlayerData* player = Player();
  return player && player->DiamondAmount >= value;
}

void EconomyManager::IncreaseGold(int value) {
  ChangeGold(value);
}

void EconomyManager::DecreaseGold(int value) {
  ChangeGold(-value);
}

void EconomyManager::IncreaseDiamond(int value) {
  ChangeDiamond(value);
}

void EconomyManager::DecreaseDiaomond(int value) {
  ChangeDiamond(-value);
}

void EconomyManager::ChangeGold(int delta) {
  PlayerData* player = Player();
  if (!player) return;
  player->GoldAmount += delta;
  SavePlayerData();
  if (gamePanelView) gamePanelView->SetGoldAmount(player->GoldAmount);
}

void EconomyManager::ChangeDiamond(int delta) {
  PlayerData* player = Player();
  if (!player) return;
  player->DiamondAmount += delta;
  SavePlayerData();
  if (gamePanelView) gamePanelView->SetDiamondAmount(player->DiamondAmount);
}

void EconomyManager::SavePlayerData() const {
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::PLAYER_DATA, *Player());
}
