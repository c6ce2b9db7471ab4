/*
 * Applies show and hide requests to the listed views, one by one in list order, skipping empty
 * references.
 */
#include "ui/views/ViewManager.h"

#include "ui/views/ViewBase.h"
#include "ui/views/VisibilityOptions.h"

#include <typeinfo>

namespace Tessaly::UIViewManager {

void ViewManager::Start() {
  for (const auto& view : initialView) {
    if (view) view->Show();
  }
}

void ViewManager::Hide(ViewBase& view) {
  view.Hide();
  view.OnHidden();
}

void ViewManager::SetVisibilityByOptions(const VisibilityOptions& options) {
  for (const auto& ref : views) {
    ViewBase* view = ref.get();
    if (!view) continue;
    // Dereferencing inside typeid gives the object's run-time class, not ViewBase, because the
    // class is polymorphic.
    const ViewClass exactClass(typeid(*view));
    if (options.ViewsToShowContains(exactClass)) view->Show();
    // Uses this class's own Hide rather than the view's, so that OnHidden follows.
    if (options.ViewsToHideContains(exactClass)) Hide(*view);
  }
}

}  // namespace Tessaly::UIViewManager

void Tessaly::UIViewManager::ViewManager::Fields(gw::FieldList<ViewManager>& f) {
  f.field("views", &ViewManager::views);
  f.field("initialView", &ViewManager::initialView);
}
