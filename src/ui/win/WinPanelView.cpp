/*
 * Runs the payout show of the win panel. SetRewardText schedules the coin shower and its sound,
 * writes the reward, then hands the old and the new gold to StartCountUp, which tweens a number
 * and rewrites the total label on each update. The confetti runs apart from this, on a delayed
 * call by name that OnEnable sets and OnDisable drops. The references may be empty, so each is
 * tested before use and a missing one costs only its own part of the show.
 */
#include "ui/win/WinPanelView.h"

#include <memory>
#include <string>

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "fx/sound/SoundManager.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "ui/panels/AbbrevationUtility.h"
#include "ui/win/CurrencyAnimationHandler.h"

namespace {
// Gold reads the same here as on the top bar's counter ("$50", "$1.5k").
std::string GoldText(int gold) {
  return AbbrevationUtility::AbbreviateNumber(static_cast<float>(gold));
}
}  // namespace

void WinPanelView::Fields(gw::FieldList<WinPanelView>& f) {
  f.inject("dataManager", &WinPanelView::dataManager);
  f.inject("soundManager", &WinPanelView::soundManager);
  f.field("totalCoinText", &WinPanelView::totalCoinText);
  f.field("rewardText", &WinPanelView::rewardText);
  f.field("successEmojis", &WinPanelView::successEmojis);
  f.field("confettiContainer", &WinPanelView::confettiContainer);
  f.field("confettiDelay", &WinPanelView::confettiDelay);
  f.field("currencyAnimationHandler", &WinPanelView::currencyAnimationHandler);
}

// A confetti call still waiting from an earlier enabling is dropped, so the confetti always comes
// `confettiDelay` after the latest enabling, never early.
void WinPanelView::OnEnable() {
  // The string is the name registered in WinPanelView::Methods; the calls here and in OnDisable
  // must keep to it.
  CancelInvoke("PlayConfetti");
  Invoke("PlayConfetti", confettiDelay);
}

void WinPanelView::OnDisable() {
  // Drops a call still waiting, then hides confetti already showing, so the next enabling starts
  // with the container off.
  CancelInvoke("PlayConfetti");
  if (confettiContainer) confettiContainer->SetActive(false);
}

void WinPanelView::Show() {
  ViewBase::Show();
}

void WinPanelView::PlayConfetti() {
  if (confettiContainer) confettiContainer->SetActive(true);
}

void WinPanelView::TriggerWin() {
  EventManager::OpenNextLevel.Invoke(true);
}

void WinPanelView::ShowRandomSuccessEmoji() {
  for (const auto& emoji : successEmojis) {
    if (emoji) emoji->SetActive(false);
  }
  if (successEmojis.empty()) {
    gw::Debug::LogWarning("The win panel '" + name() + "' has no success emojis to show");
    return;
  }
  // The upper bound is exclusive: with 3 faces the pick is 0, 1 or 2.
  const int pick = gw::Random::Range(0, static_cast<int>(successEmojis.size()));
  if (const auto& emoji = successEmojis[static_cast<size_t>(pick)]) emoji->SetActive(true);
}

void WinPanelView::SetRewardText(int reward) {
  if (currencyAnimationHandler) currencyAnimationHandler->ClaimCurrencyGroupAnimationDelayed(kShowerDelay);
  if (soundManager) soundManager->PlayAudio(SoundType::SuccessScreenCoinCollect, kShowerDelay);
  if (rewardText) rewardText->SetText(GoldText(reward));
  if (!dataManager) {
    gw::Debug::LogWarning("The win panel '" + name() + "' has no data manager; the gold total is not shown");
    return;
  }
  const int gold = dataManager->playerData.GoldAmount;
  // The saved gold already holds the reward, so the old total is found by subtraction: 150 saved
  // with a reward of 50 counts from 100 to 150.
  StartCountUp(gold - reward, gold);
}

// Each call counts with a counter of its own, as an earlier count-up may still be running.
void WinPanelView::StartCountUp(int fromGold, int toGold) {
  // Shared by the three callbacks below, which run after this function has returned; a local int
  // would be gone by then.
  auto counter = std::make_shared<int>(fromGold);
  if (totalCoinText) totalCoinText->SetText(GoldText(*counter));
  gw::Tweens::To([counter] { return *counter; }, [counter](int value) { *counter = value; }, toGold,
                 kCountUpDuration)
      .SetEase(gw::Ease::Linear)
      .SetDelay(kCountUpDelay)
      .SetTarget(this, LifeToken())
      .OnUpdate([label = totalCoinText, counter] {
        if (label) label->SetText(GoldText(*counter));
      });
}
