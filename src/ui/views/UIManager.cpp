/*
 * Switches views by calling Hide and Show on them, which leaves the choice between a transition
 * and plain activation to each view. Closing looks the game panel up by class name, and a failed
 * lookup goes through ReportMissing, which remembers the names it has warned about.
 */
#include "ui/views/UIManager.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "ui/views/IWinPanelView.h"
#include "ui/views/ViewBase.h"

using Tessaly::UIViewManager::ViewBase;

void UIManager::ChangeViewStatus(ViewBase* changeViewBase, bool status, ViewBase* holdViewBase) {
  if (!changeViewBase) {
    gw::Debug::LogWarning("UIManager.ChangeViewStatus was given no view; nothing changes");
    return;
  }
  if (!status) {
    changeViewBase->Hide();
    if (ViewBase* gamePanel = FindViewOfClass(kGamePanelClass)) gamePanel->Show();
    return;
  }
  // Hiding comes first because the opened and held views may be in this list themselves and would
  // otherwise end hidden.
  for (const auto& view : views) {
    if (view) view->Hide();
  }
  if (holdViewBase) holdViewBase->Show();
  changeViewBase->Show();
}

ViewBase* UIManager::FindViewOfClass(std::string_view className) {
  for (const auto& view : views) {
    if (view && view->type().name == className) return view.get();
  }
  ReportMissing(className);
  return nullptr;
}

void UIManager::ReportMissing(std::string_view className) {
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), className) != reportedMissing_.end())
    return;
  // Stored as an owned string, since the characters behind a string_view may not outlive the call.
  reportedMissing_.emplace_back(className);
  gw::Debug::LogWarning("There is no " + std::string(className) + " in the view list of '" + name() + "'");
}

void UIManager::Fields(gw::FieldList<UIManager>& f) {
  f.field("winPanelView", &UIManager::winPanelView);
  f.field("views", &UIManager::views);
}
