// The play scene's view switcher. Opening a view hides every listed view (in list order), then shows the
// optional hold view, then the opened one; closing a view hides it and brings back the game panel. Views
// are looked up by their exact class (a subclass does not match); a class missing from the list is
// reported once per switcher and the request is skipped.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace Tessaly::UIViewManager {
class IWinPanelView;
}  // namespace Tessaly::UIViewManager

class UIManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  // The class the closing rule brings back.
  static constexpr const char* kGamePanelClass = "GamePanelView";

  gw::Ref<Tessaly::UIViewManager::IWinPanelView> winPanelView;
  std::vector<gw::Ref<Tessaly::UIViewManager::ViewBase>> views;

  static void Fields(gw::FieldList<UIManager>& f);

  // `status` true opens `changeViewBase` (with `holdViewBase` beside it), false closes it.
  void ChangeViewStatus(Tessaly::UIViewManager::ViewBase* changeViewBase, bool status,
                        Tessaly::UIViewManager::ViewBase* holdViewBase = nullptr);

  // The first listed view whose exact class is T; null, reported once, when there is none.
  template <typename T>
  T* FindView() {
    return static_cast<T*>(FindViewOfClass(gw::DemangledTypeName(typeid(T))));
  }
  // The same by the class's full name, for callers that do not see the class itself.
  Tessaly::UIViewManager::ViewBase* FindViewOfClass(std::string_view className);

 private:
  void ReportMissing(std::string_view className);

  std::vector<std::string> reportedMissing_;
};
