/*
 * Binds MouseTrackerHand to the string key by which data files ask for it.
 */
#include "ui/hand/HandTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/hand/MouseTrackerHand.h"

namespace ui {

void RegisterHandTypes() {
  gw::RegisterComponent<TessalyCPITools::MouseTracker::MouseTrackerHand>("MouseTrackerHand");
}

}  // namespace ui
