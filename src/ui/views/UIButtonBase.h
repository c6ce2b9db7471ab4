// The base of the small view buttons: an authored list of calls (`eventList`) that a click runs. The UI
// button on the same object calls ButtonClick through its own click event.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/SceneEvent.h"

namespace Tessaly::UIViewManager {

class UIButtonBase : public gw::Behaviour {
 public:
  gw::SceneEvent eventList;

  static void Fields(gw::FieldList<UIButtonBase>& f) { f.field("eventList", &UIButtonBase::eventList); }

  virtual void ButtonClick() = 0;

 protected:
  UIButtonBase() = default;
};

}  // namespace Tessaly::UIViewManager
