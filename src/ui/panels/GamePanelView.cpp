/*
 * Turns numbers pushed in by other code into label texts, a bar fill and boss styling; it reads
 * level data but changes none of it. Two paths write the title: SetLevelText for the player's
 * level, and SetLevelTitle for the puzzle. The second sets hasPuzzleTitle_, which shuts the first
 * one off, and nothing here clears that flag again. Widget references are tested before use, so a
 * layout may leave some of them out.
 */
#include "ui/panels/GamePanelView.h"

#include <algorithm>

#include <charconv>
#include <cmath>

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/panels/AbbrevationUtility.h"

namespace {

constexpr const char* kBossTitle = "BOSS LEVEL";

void SetLabel(const gw::Ref<gw::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetLabelColor(const gw::Ref<gw::TextLabel>& label, const gw::Color& color) {
  if (label) label->color = color;
}

// Whole values without decimals ("15"), others in their shortest exact form ("2.5").
std::string FormatGeneral(float value) {
  // NaN fails the trunc test and infinity fails the limit, so both go to to_chars below; the limit
  // also keeps the cast within the range of long long.
  if (value == std::trunc(value) && std::fabs(value) < 1e9f)
    return std::to_string(static_cast<long long>(value));
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
  return std::string(text, result.ptr);
}

}  // namespace

void GamePanelView::Fields(gw::FieldList<GamePanelView>& f) {
  f.inject("dataManager", &GamePanelView::dataManager);
  f.field("levelProgressCanvas", &GamePanelView::levelProgressCanvas);
  f.field("currentLevelParent", &GamePanelView::currentLevelParent);
  f.field("currentLevelContainerImage", &GamePanelView::currentLevelContainerImage);
  f.field("currentLevelNumberText", &GamePanelView::currentLevelNumberText);
  f.field("currentLevelSubText", &GamePanelView::currentLevelSubText);
  f.field("currentLevelNumberTextDefaultColor", &GamePanelView::currentLevelNumberTextDefaultColor);
  f.field("currentLevelSubTextDefaultColor", &GamePanelView::currentLevelSubTextDefaultColor);
  f.field("currentLevelNumberTextBossColor", &GamePanelView::currentLevelNumberTextBossColor);
  f.field("currentLevelSubTextBossColor", &GamePanelView::currentLevelSubTextBossColor);
  f.field("currentLevelContainerDefaultImage", &GamePanelView::currentLevelContainerDefaultImage);
  f.field("currentLevelContainerBossImage", &GamePanelView::currentLevelContainerBossImage);
  f.field("bossImagesParent", &GamePanelView::bossImagesParent);
  f.field("progressText", &GamePanelView::progressText);
  f.field("levelProgressFillImg", &GamePanelView::levelProgressFillImg);
  f.field("goldAmountText", &GamePanelView::goldAmountText);
  f.field("diamondAmountText", &GamePanelView::diamondAmountText);
  f.field("AIStartButton", &GamePanelView::AIStartButton);
  f.field("moveCountIcon", &GamePanelView::moveCountIcon);
  f.field("moveCountText", &GamePanelView::moveCountText);
}

void GamePanelView::OnEnable() {
  EventManager::ShowProgressCanvas.Add(*this, &GamePanelView::ShowProgressCanvas);
}

// Must mirror OnEnable with the same object and method, or the event would keep its handler for a
// disabled panel.
void GamePanelView::OnDisable() {
  EventManager::ShowProgressCanvas.Remove(*this, &GamePanelView::ShowProgressCanvas);
}

void GamePanelView::SetLevelValues(int currentLevelIndex) {
  SetLevelText(currentLevelIndex);
}

// The experience manager writes the player's level here on its first frame and on every level-up; once the
// play counters have written the puzzle's title ("Level n" or "Moves: n") that title stays for the level.
void GamePanelView::SetLevelText(int currentLevel) {
  if (hasPuzzleTitle_) return;
  SetLabel(currentLevelNumberText, "Level " + std::to_string(currentLevel + 1));
  if (!dataManager) return;
  // The boss test follows RealLevelIndex from the level data, not the currentLevel passed in. The
  // plain text is written first, so it stands when there is no data manager or no level.
  const auto* level = dataManager->GetCurrentLevelSOWithLevelNo(dataManager->levelData.RealLevelIndex + 1);
  if (level && level->isBossLevel) SetLabel(currentLevelNumberText, kBossTitle);
}

void GamePanelView::SetXpBar(float currentXp, float totalXp, float fillTime) {
  // The bar follows the puzzle levels passed while points come only from cheats, so the total can lag
  // behind the level's start: an empty bar then, never a negative count.
  currentXp = std::max(currentXp, 0.f);
  if (levelProgressFillImg) {
    gw::Image& image = *levelProgressFillImg;
    // For 15 of 40 the target is 0.375. A total of zero or less shows a full bar instead of
    // dividing by it.
    const float target = totalXp > 0.f ? currentXp / totalXp : 1.f;
    // An earlier fill still running would keep writing fillAmount over the new value, so it is
    // stopped for the immediate case as well as the animated one.
    gw::Tweens::Kill(&image);
    if (fillTime <= 0.f) {
      image.fillAmount = target;
    } else {
      // The tween targets the image's life, so it stops quietly when the image goes away.
      gw::Image* fill = &image;
      gw::Tweens::To([fill] { return fill->fillAmount; }, [fill](float value) { fill->fillAmount = value; },
                     target, fillTime)
          .SetEase(gw::Ease::Linear)
          .SetTarget(&image, image.LifeToken());
    }
  }
  // The label jumps to the new numbers at once while the bar is still moving, and it is written
  // even without a fill image.
  SetLabel(progressText, FormatGeneral(currentXp) + "/" + FormatGeneral(totalXp));
}

void GamePanelView::SetGoldAmount(int value) {
  SetLabel(goldAmountText, AbbrevationUtility::AbbreviateNumber(static_cast<float>(value)));
  // The test uses the raw amount, not the shortened label: 29 disables the button and 30 enables
  // it.
  if (AIStartButton) AIStartButton->interactable = value >= kAIStartGold;
}

void GamePanelView::SetDiamondAmount(int value) {
  // Unlike gold, diamonds are written in full: 1500 reads "1500".
  SetLabel(diamondAmountText, std::to_string(value));
}

// Writes the title in one of two layouts. With 12 moves left and a FakeLevelIndex of 4 it shows
// "Moves: 12" over "Level 5"; with 0 it shows "Level 5" alone. On a boss level the boss title
// takes the place of "Level 5" in either layout.
void GamePanelView::SetLevelTitle(int moveCount) {
  const Vellmark::LevelBuilder::Level* level = CurrentLevel();
  const bool boss = level && level->isBossLevel;
  hasPuzzleTitle_ = true;
  // Starts from the default look, so boss colours and images from an earlier call do not stay on a
  // normal level; the boss branches below switch them on again.
  ApplyStyling(false);
  if (moveCount <= 0) {
    SetLabel(currentLevelNumberText, LevelNumberText());
    if (currentLevelSubText) currentLevelSubText->gameObject().SetActive(false);
    // With the second line hidden, the title moves to its parent's origin.
    if (currentLevelNumberText) currentLevelNumberText->transform().SetLocalPosition(gw::Vector3::zero());
    if (boss) {
      SetLabel(currentLevelNumberText, kBossTitle);
      ApplyStyling(true);
    }
    return;
  }
  SetLabel(currentLevelNumberText, "Moves: " + std::to_string(moveCount));
  // An earlier call with no moves may have hidden this line.
  if (currentLevelSubText) currentLevelSubText->gameObject().SetActive(true);
  SetLabel(currentLevelSubText, LevelNumberText());
  if (boss) {
    SetLabel(currentLevelSubText, kBossTitle);
    ApplyStyling(true);
  }
  // Only the two-line layout gets this far, so the single-line title never punches.
  if (currentLevelParent) {
    gw::Transform& holder = currentLevelParent->transform();
    // A punch still running would leave the title a little larger each time; finish it first.
    gw::Tweens::Kill(&holder, true);
    gw::DOPunchScale(holder, gw::Vector3(0.08f, 0.08f, 0.08f), 0.3f, 1, 0.5f);
  }
}

// Sets both text colours, the plate sprite and the boss images for either value, so a call with
// false fully undoes a call with true. A new boss-only element needs both states here too.
void GamePanelView::ApplyStyling(bool boss) {
  SetLabelColor(currentLevelNumberText,
                boss ? currentLevelNumberTextBossColor : currentLevelNumberTextDefaultColor);
  SetLabelColor(currentLevelSubText, boss ? currentLevelSubTextBossColor : currentLevelSubTextDefaultColor);
  if (currentLevelContainerImage) {
    if (auto* plate = currentLevelContainerImage->GetComponent<gw::Image>())
      plate->sprite = boss ? currentLevelContainerBossImage : currentLevelContainerDefaultImage;
  }
  if (bossImagesParent) bossImagesParent->SetActive(boss);
}

// FakeLevelIndex counts from zero, hence the added one; without a data manager the text is "Level
// 1".
std::string GamePanelView::LevelNumberText() const {
  const int fakeLevelIndex = dataManager ? dataManager->levelData.FakeLevelIndex : 0;
  return "Level " + std::to_string(fakeLevelIndex + 1);
}

// Returns null without a data manager, so callers must test the result before reading the level.
const Vellmark::LevelBuilder::Level* GamePanelView::CurrentLevel() const {
  return dataManager ? dataManager->GetCurrentLevelSO() : nullptr;
}
