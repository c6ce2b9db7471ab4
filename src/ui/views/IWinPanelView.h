// What the game manager asks of the win panel on a win: pick a success face, then start the payout show
// for the reward. The win panel view implements it.
#pragma once

namespace Tessaly::UIViewManager {

class IWinPanelView {
 public:
  virtual ~IWinPanelView() = default;
  virtual void ShowRandomSuccessEmoji() = 0;
  virtual void SetRewardText(int reward) = 0;
};

}  // namespace Tessaly::UIViewManager
