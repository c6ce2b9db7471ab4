// Gold and diamonds of the player record: added when the event hub says so, checked and spent by callers,
// saved after every change and shown on the game panel (gold abbreviated, diamonds in full). The
// arithmetic saturates (RecordRanges): a gain stops at INT_MAX and never wraps, and a negative gain never
// takes a balance below zero.
#pragma once

#include "flow/data/PlayerData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;
class GamePanelView;
class UIManager;

class EconomyManager : public gw::Behaviour {
 public:
  gw::Ref<DataManager> dataManager;
  gw::Ref<UIManager> uiManager;
  gw::Ref<GamePanelView> gamePanelView;

  static void Fields(gw::FieldList<EconomyManager>& f);

  bool CanEffortGold(int value) const;
  bool CanEffortDiamond(int value) const;
  // No check: callers ask CanEffort... first, and a balance may go below zero (down to INT_MIN, never
  // wrapping). A balance below zero is not carried across runs: the load brings it back to zero.
  void DecreaseGold(int value);
  void DecreaseDiaomond(int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void IncreaseGold(int value);
  void IncreaseDiamond(int value);
  // The live player record (the data manager's), or null without one.
  PlayerData* Player() const;
  void SetGold(PlayerData& player, int balance);
  void SetDiamond(PlayerData& player, int balance);
  void SavePlayerData() const;
};
