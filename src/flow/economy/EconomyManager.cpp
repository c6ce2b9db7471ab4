/*
 * Changes the gold and diamond balances of the data manager's player record. Gains arrive as
 * events and costs as direct calls; each computes a new balance through RecordRanges and hands it
 * to SetGold or SetDiamond, which store, save and display it. No balance is cached here, and
 * without a data manager a change is dropped.
 */
#include "flow/economy/EconomyManager.h"

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/RecordRanges.h"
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
  // This lookup replaces whatever the field held. With no panel found, balances are still changed
  // and saved, just not shown.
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
  // A balance equal to the price is enough. With no record the answer is no, even for a price of
  // zero.
  return player && player->GoldAmount >= value;
}

bool EconomyManager::CanEffortDiamond(int value) const {
  const PlayerData* player = Player();
  return player && player->DiamondAmount >= value;
}

void EconomyManager::IncreaseGold(int value) {
  if (PlayerData* player = Player())
    SetGold(*player, RecordRanges::AddGain(player->GoldAmount, value, RecordRanges::kMaxBalance));
}

void EconomyManager::DecreaseGold(int value) {
  // The balance is not checked here: 30 gold less a cost of 50 is stored and saved as -20.
  if (PlayerData* player = Player()) SetGold(*player, RecordRanges::SubtractCost(player->GoldAmount, value));
}

void EconomyManager::IncreaseDiamond(int value) {
  if (PlayerData* player = Player())
    SetDiamond(*player, RecordRanges::AddGain(player->DiamondAmount, value, RecordRanges::kMaxBalance));
}

void EconomyManager::DecreaseDiaomond(int value) {
  if (PlayerData* player = Player())
    SetDiamond(*player, RecordRanges::SubtractCost(player->DiamondAmount, value));
}

void EconomyManager::SetGold(PlayerData& player, int balance) {
  player.GoldAmount = balance;
  // Must follow the assignment: SavePlayerData takes no argument and reads the record again
  // through Player(), so it would otherwise write the old balance.
  SavePlayerData();
  if (gamePanelView) gamePanelView->SetGoldAmount(player.GoldAmount);
}

void EconomyManager::SetDiamond(PlayerData& player, int balance) {
  player.DiamondAmount = balance;
  SavePlayerData();
  if (gamePanelView) gamePanelView->SetDiamondAmount(player.DiamondAmount);
}

void EconomyManager::SavePlayerData() const {
  // Player() is dereferenced unchecked, so call this only once it is known to be non-null, as the
  // callers of SetGold and SetDiamond ensure. The whole record is written, switches included.
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::PLAYER_DATA, *Player());
}
