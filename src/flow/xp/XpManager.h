// Experience points and the player level shown on the game panel's bar. Level L needs LevelXpBarrages[L]
// points, or InfiniteLevelBarrage beyond the list; the running total is the level record's CurrentXp. The
// bar's level is recomputed from the number of puzzle levels passed (FakeLevelIndex) every time, so it
// always describes that level. Points come from the IncreaseXp notification and, for testing, the space
// key (50 points). The sums are wide and saturate at INT_MAX, so no saved level overflows them.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;
class GamePanelView;
class LevelXpContainer;
class UIManager;

class XpManager : public gw::Behaviour {
 public:
  static constexpr int kDebugKeyXp = 50;
  static constexpr float kBarFillTime = 0.2f;

  gw::Ref<DataManager> dataManager;
  gw::Ref<LevelXpContainer> xpContainer;
  gw::Ref<UIManager> uiManager;
  gw::Ref<GamePanelView> gamePanelView;
  int currentLevel = 0;
  int playerTotalXp = 0;
  int playerCurrentLevelXp = 0;
  int nextLevelTotalXp = 0;
  int nextLevelXp = 0;
  int leveledUpXp = 0;

  static void Fields(gw::FieldList<XpManager>& f);

  // Adds points and saves them; reaching the next threshold levels up once, however many points arrive.
  void IncreaseXp(int value);
  int GetCurrentLevel() const { return currentLevel; }
  // Recomputes the level and thresholds from the level record and shows the bar (over `fillTime` s).
  void SetXpValues(float fillTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void LevelUp();
  int BarrageCount() const;
  int Barrage(int level) const;              // B[level], the fixed amount beyond the list
  long long SumOfBarrages(int count) const;  // S(count) of the list's first `count` entries
  int InfiniteBarrage() const;
};
