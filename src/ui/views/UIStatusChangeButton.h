// A button that opens or closes one view through the play scene's view switcher. A click runs the
// authored calls; bind ChangeStatus there with a bool argument (true opens the view, false closes it):
//   {"target": {"ref": "self"}, "method": "ChangeStatus", "argument": {"type": "Bool", "bool": true}}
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
    m.method("ChangeStatus", &UIStatusChangeButton::ChangeStatus);
  }

  void ButtonClick() override { eventList.Invoke(); }
  // Opens (true) or closes (false) `viewBase`, with no view held beside it. Warns without a switcher.
  void ChangeStatus(bool targetStatus);
};

}  // namespace Tessaly::UIViewManager
