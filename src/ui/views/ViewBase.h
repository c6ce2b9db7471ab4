// The base of every screen of the game (game panel, menus, win, lose, tutorial): a behaviour on a canvas
// object that is shown by activating its object, or by playing the object's turn-on transition when it
// has one, and hidden the opposite way.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::UIViewManager {

class ViewBase : public gw::Behaviour {
 public:
  // Called by ViewManager after it hid the view.
  virtual void OnHidden() {}
  virtual void Hide();
  virtual void Show();

 protected:
  ViewBase() = default;
};

}  // namespace Tessaly::UIViewManager
