/*
 * Ties each win screen component to the string scene files use for it; a renamed class must keep
 * its old string here.
 */
#include "ui/win/WinTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/win/ConfettiFall.h"
#include "ui/win/CurrencyAnimationHandler.h"
#include "ui/win/WinPanelView.h"

namespace ui {

void RegisterWinTypes() {
  gw::RegisterComponent<WinPanelView>("WinPanelView");
  gw::RegisterComponent<CurrencyAnimationHandler>("CurrencyAnimationHandler");
  gw::RegisterComponent<ConfettiFall>("ConfettiFall");
}

}  // namespace ui
