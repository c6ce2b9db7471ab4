/*
 * Stores the two class lists of a bulk switch and answers membership by a linear search for an
 * equal type_index.
 */
#include "ui/views/VisibilityOptions.h"

#include <algorithm>

namespace Tessaly::UIViewManager {

VisibilityOptions& VisibilityOptions::Show(std::vector<ViewClass> views) {
  // A second Show call discards the first list, so pass all classes at once.
  viewsToShow = std::move(views);
  return *this;
}

VisibilityOptions& VisibilityOptions::Hide(std::vector<ViewClass> views) {
  viewsToHide = std::move(views);
  return *this;
}

bool VisibilityOptions::ViewsToShowContains(ViewClass type) const {
  return std::find(viewsToShow.begin(), viewsToShow.end(), type) != viewsToShow.end();
}

bool VisibilityOptions::ViewsToHideContains(ViewClass type) const {
  return std::find(viewsToHide.begin(), viewsToHide.end(), type) != viewsToHide.end();
}

}  // namespace Tessaly::UIViewManager
