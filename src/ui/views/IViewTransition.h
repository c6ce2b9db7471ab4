// What a view asks of a transition on its object: play the turn-on or the turn-off animation. The UI
// transitions implement it; a view without one is simply activated and deactivated.
#pragma once

namespace Tessaly::UIViewManager {

class IViewTransition {
 public:
  virtual ~IViewTransition() = default;
  virtual void TurnOnTransition() = 0;
  virtual void TurnOffTransition() = 0;
};

}  // namespace Tessaly::UIViewManager
