// The win screen and its payout show. The game manager opens it, picks one success face and hands it the
// reward, which the economy has already added to the saved gold. The panel then shows the reward and the
// gold before it, starts the coin shower and the coin sound one second later, counts the total up to the
// new gold from 1.75 s to 2.25 s, and shows the confetti `confettiDelay` seconds after it was enabled.
// Timeline after SetRewardText (panel enabled at the same moment):
//   0 s     reward and old total shown
//   1 s     coin shower and coin sound; confetti (default delay)
//   1.75 s  count-up starts, reaches the new gold at 2.25 s
// Hiding the panel keeps the count-up and the shower going; deactivating it hides the confetti at once.
#pragma once

#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "ui/views/IWinPanelView.h"
#include "ui/views/ViewBase.h"

class CurrencyAnimationHandler;
class DataManager;
class SoundManager;
namespace gw {
class GameObject;
class TextLabel;
}  // namespace gw

class WinPanelView : public Tessaly::UIViewManager::ViewBase, public Tessaly::UIViewManager::IWinPanelView {
 public:
  static constexpr float kShowerDelay = 1.f;       // seconds from SetRewardText to the coins and sound
  static constexpr float kCountUpDelay = 1.75f;    // seconds from SetRewardText to the count-up
  static constexpr float kCountUpDuration = 0.5f;  // seconds

  gw::Ref<DataManager> dataManager;
  gw::Ref<SoundManager> soundManager;
  gw::Ref<gw::TextLabel> totalCoinText;
  gw::Ref<gw::TextLabel> rewardText;
  std::vector<gw::Ref<gw::GameObject>> successEmojis;
  gw::Ref<gw::GameObject> confettiContainer;
  float confettiDelay = 1.f;
  gw::Ref<CurrencyAnimationHandler> currencyAnimationHandler;

  static void Fields(gw::FieldList<WinPanelView>& f);
  static void Methods(gw::MethodList<WinPanelView>& m) {
    m.method("PlayConfetti", &WinPanelView::PlayConfetti);
    m.method("TriggerWin", &WinPanelView::TriggerWin);
  }

  // Exactly what every view does: activate, or play the turn-on transition.
  void Show() override;
  // Starts the payout show for `reward`; the saved gold already includes it.
  void SetRewardText(int reward) override;
  // Deactivates every success face, then activates one picked at random.
  void ShowRandomSuccessEmoji() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Raises OpenNextLevel(true); nothing in the game calls it, a scene event may.
  void TriggerWin();
  void PlayConfetti();
  void StartCountUp(int fromGold, int toGold);
};
