// The general view coordinator, a scene singleton: its own list of views, the views shown on its first
// frame, show and hide by class (subclasses count) and a bulk switch by exact class (VisibilityOptions).
#pragma once

#include <vector>

#include "core/singleton/Singleton.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace Tessaly::UIViewManager {
class ViewBase;
struct VisibilityOptions;
}  // namespace Tessaly::UIViewManager

namespace Tessaly::UIViewManager {

class ViewManager : public Tessaly::Core::Singleton<ViewManager> {
 public:
  std::vector<gw::Ref<ViewBase>> views;
  std::vector<gw::Ref<ViewBase>> initialView;

  static void Fields(gw::FieldList<ViewManager>& f);

  // The first listed view that is a T, or null.
  template <typename T>
  T* GetView() const {
    for (const auto& view : views) {
      if (auto* typed = dynamic_cast<T*>(view.get())) return typed;
    }
    return nullptr;
  }
  void Show(ViewBase& view) { view.Show(); }
  template <typename T>
  void Show() {
    ForEachView<T>([this](ViewBase& view) { Show(view); });
  }
  // Hides, then lets the view know it was hidden.
  void Hide(ViewBase& view);
  template <typename T>
  void Hide() {
    ForEachView<T>([this](ViewBase& view) { Hide(view); });
  }
  // For each listed view in order: shown when its exact class is to be shown, then hidden when it is to be
  // hidden (a class in both lists ends hidden). Other views keep their state.
  void SetVisibilityByOptions(const VisibilityOptions& options);

 protected:
  void Start() override;

 private:
  template <typename T, typename Action>
  void ForEachView(Action&& action) {
    for (const auto& view : views) {
      if (auto* typed = dynamic_cast<T*>(view.get())) action(*typed);
    }
  }
};

}  // namespace Tessaly::UIViewManager
