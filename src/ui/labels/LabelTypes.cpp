/*
 * Adds both behaviours to the component registry, each under a string equal to its class name.
 */
#include "ui/labels/LabelTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/labels/ItemUIController.h"
#include "ui/labels/LabelController.h"

namespace ui {

void RegisterLabelTypes() {
  gw::RegisterComponent<LabelController>("LabelController");
  gw::RegisterComponent<ItemUIController>("ItemUIController");
}

}  // namespace ui
