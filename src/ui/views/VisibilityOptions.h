// A bulk view switch for ViewManager: the view classes to show and the view classes to hide. A view class
// is the run-time identity of a view's exact class, so a subclass of a listed class is not a member.
// Built by chaining: VisibilityOptions::New().Show({ViewClassOf<A>()}).Hide({ViewClassOf<B>()}).
#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tessaly::UIViewManager {

using ViewClass = std::type_index;

template <typename T>
ViewClass ViewClassOf() {
  return ViewClass(typeid(T));
}

struct VisibilityOptions {
  std::vector<ViewClass> viewsToShow;
  std::vector<ViewClass> viewsToHide;

  static VisibilityOptions New() { return {}; }
  // Each replaces its list with the one given and returns this record.
  VisibilityOptions& Show(std::vector<ViewClass> views);
  VisibilityOptions& Hide(std::vector<ViewClass> views);

  bool ViewsToShowContains(ViewClass type) const;
  bool ViewsToHideContains(ViewClass type) const;
};

}  // namespace Tessaly::UIViewManager
