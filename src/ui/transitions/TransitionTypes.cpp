/*
 * Registers the transition behaviour under the name scene files use for it.
 */
#include "ui/transitions/TransitionTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/transitions/UIObjectTransition.h"

namespace ui {

void RegisterTransitionTypes() {
  gw::RegisterComponent<UIObjectTransition>("UIObjectTransition");
}

}  // namespace ui
