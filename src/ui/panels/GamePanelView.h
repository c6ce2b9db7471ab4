// The heads-up panel shown during play: the level title (or the moves left above the level number), boss
// styling, the experience bar with its "current/total" label, the gold and diamond amounts, and a button
// that is usable only while the player has enough gold. It is the view the view switcher returns to when
// another view closes. Its setters are driven by the economy, experience and play counters.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder

class DataManager;
namespace gw {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class TextLabel;
}  // namespace gw

class GamePanelView : public Tessaly::UIViewManager::ViewBase {
 public:
  static constexpr int kAIStartGold = 30;  // gold from which the button is usable

  gw::Ref<DataManager> dataManager;
  gw::Ref<gw::CanvasGroup> levelProgressCanvas;
  gw::Ref<gw::GameObject> currentLevelParent;
  gw::Ref<gw::GameObject> currentLevelContainerImage;
  gw::Ref<gw::TextLabel> currentLevelNumberText;
  gw::Ref<gw::TextLabel> currentLevelSubText;
  gw::Color currentLevelNumberTextDefaultColor = gw::Color::white();
  gw::Color currentLevelSubTextDefaultColor = gw::Color::white();
  gw::Color currentLevelNumberTextBossColor = gw::Color::white();
  gw::Color currentLevelSubTextBossColor = gw::Color::white();
  std::string currentLevelContainerDefaultImage;  // sprite names
  std::string currentLevelContainerBossImage;
  gw::Ref<gw::GameObject> bossImagesParent;
  gw::Ref<gw::TextLabel> progressText;
  gw::Ref<gw::Image> levelProgressFillImg;
  gw::Ref<gw::TextLabel> goldAmountText;
  gw::Ref<gw::TextLabel> diamondAmountText;
  gw::Ref<gw::Button> AIStartButton;
  gw::Ref<gw::GameObject> moveCountIcon;
  gw::Ref<gw::TextLabel> moveCountText;

  static void Fields(gw::FieldList<GamePanelView>& f);

  // The level label for a zero-based player level ("Level 3" for 2), or "BOSS LEVEL" on a boss level.
  void SetLevelValues(int currentLevelIndex);
  // Fills the bar to currentXp / totalXp over `fillTime` seconds (at once for 0) and prints "15/40".
  void SetXpBar(float currentXp, float totalXp, float fillTime = 0.2f);
  void SetGoldAmount(int value);
  void SetDiamondAmount(int value);
  // A positive count shows "Moves: {n}" over "Level {n}"; zero or less the level alone on one line.
  void SetLevelTitle(int moveCount);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLevelText(int currentLevel);
  void ShowProgressCanvas() {}
  void ApplyStyling(bool boss);
  std::string LevelNumberText() const;
  const Vellmark::LevelBuilder::Level* CurrentLevel() const;

  bool hasPuzzleTitle_ = false;
};
