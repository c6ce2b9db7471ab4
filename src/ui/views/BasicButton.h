// A button that only runs its authored calls, with an empty method to bind where a call is wanted but
// nothing should happen.
#pragma once

#include "platform/scene/MethodList.h"
#include "ui/views/UIButtonBase.h"

namespace Tessaly::UIViewManager {

class BasicButton : public UIButtonBase {
 public:
  static void Fields(gw::FieldList<BasicButton>& f) { f.base<UIButtonBase>(); }
  static void Methods(gw::MethodList<BasicButton>& m) {
    m.method("ButtonClick", &BasicButton::ButtonClick);
    m.method("BasicMethod", &BasicButton::BasicMethod);
  }

  void ButtonClick() override { eventList.Invoke(); }
  void BasicMethod() {}
};

}  // namespace Tessaly::UIViewManager
