/*
 * Forwards a button's bound call, with its bool argument, to the view switcher.
 */
#include "ui/views/UIStatusChangeButton.h"

#include "platform/log/Debug.h"
#include "ui/views/UIManager.h"

namespace Tessaly::UIViewManager {

void UIStatusChangeButton::Fields(gw::FieldList<UIStatusChangeButton>& f) {
  f.base<UIButtonBase>();
  // The authored key differs from the member's name, so scene data must use "UIManager".
  f.field("UIManager", &UIStatusChangeButton::uiManager);
  f.field("viewBase", &UIStatusChangeButton::viewBase);
}

void UIStatusChangeButton::ChangeStatus(bool targetStatus) {
  if (!uiManager) {
    gw::Debug::LogWarning("The button '" + name() + "' has no UIManager to switch its view with");
    return;
  }
  // An unset view is passed on as null; ChangeViewStatus warns and changes nothing.
  uiManager->ChangeViewStatus(viewBase.get(), targetStatus);
}

}  // namespace Tessaly::UIViewManager
