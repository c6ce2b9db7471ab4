// A button that opens or closes one view through the play scene's view switcher. A click runs the
// authored calls; bind "Open" or "Close" there (ChangeStatus with true or false), since authored calls
// carry no arguments.
#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "ui/views/UIButtonBase.h"

class UIManager;
namespace Tessaly::UIViewManager {
class ViewBase;
}  // namespace Tessaly::UIViewManager

namespace Tessaly::UIViewManager {

class UIStatusChangeButton : public UIButtonBase {
 public:
  gw::Ref<::UIManager> uiManager;
  gw::Ref<ViewBase> viewBase;

  static void Fields(gw::FieldList<UIStatusChangeButton>& f);
  static void Methods(gw::MethodList<UIStatusChangeButton>& m) {
    m.method("ButtonClick", &UIStatusChangeButton::ButtonClick);
    m.method("Open", &UIStatusChangeButton::Open);
    m.method("Close", &UIStatusChangeButton::Close);
  }

  void ButtonClick() override { eventList.Invoke(); }
  // Opens (true) or closes (false) `viewBase`, with no view held beside it. Warns without a switcher.
  void ChangeStatus(bool targetStatus);
  void Open() { ChangeStatus(true); }
  void Close() { ChangeStatus(false); }
};

}  // namespace Tessaly::UIViewManager
