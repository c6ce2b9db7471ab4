/*
 * Shows and hides a view through the transition component on its object, falling back to the
 * active flag.
 */
#include "ui/views/ViewBase.h"

#include "platform/scene/GameObject.h"
#include "ui/views/IViewTransition.h"

namespace Tessaly::UIViewManager {

void ViewBase::Hide() {
  // With a transition present, the object's active flag is not touched here.
  if (auto* transition = GetComponent<IViewTransition>()) {
    transition->TurnOffTransition();
    return;
  }
  gameObject().SetActive(false);
}

void ViewBase::Show() {
  if (auto* transition = GetComponent<IViewTransition>()) {
    transition->TurnOnTransition();
    return;
  }
  gameObject().SetActive(true);
}

}  // namespace Tessaly::UIViewManager
