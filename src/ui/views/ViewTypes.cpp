/*
 * Binds the concrete view switchers and buttons to the names scenes use; the bases ViewBase and
 * UIButtonBase are left out, as they are only meant to be derived from.
 */
#include "ui/views/ViewTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/views/BasicButton.h"
#include "ui/views/UIManager.h"
#include "ui/views/UIStatusChangeButton.h"
#include "ui/views/ViewManager.h"

namespace ui {

void RegisterViewTypes() {
  gw::RegisterComponent<UIManager>("UIManager");
  gw::RegisterComponent<Tessaly::UIViewManager::ViewManager>("ViewManager");
  gw::RegisterComponent<Tessaly::UIViewManager::BasicButton>("BasicButton");
  gw::RegisterComponent<Tessaly::UIViewManager::UIStatusChangeButton>("UIStatusChangeButton");
}

}  // namespace ui
