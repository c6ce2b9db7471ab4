/*
 * Binds each tutorial behaviour class to the string scenes use for it, so renaming a string breaks
 * scenes that hold it.
 */
#include "ui/tutorial/TutorialTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/tutorial/TutorialMananager.h"
#include "ui/tutorial/TutorialPanelView.h"

namespace ui {

void RegisterTutorialTypes() {
  gw::RegisterComponent<TutorialPanelView>("TutorialPanelView");
  gw::RegisterComponent<TutorialMananager>("TutorialMananager");
}

}  // namespace ui
