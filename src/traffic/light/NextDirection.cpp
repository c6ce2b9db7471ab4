#include "traffic/light/NextDirection.h"

#include "traffic/area/CarAreaController.h"

void NextDirection::Fields(gw::FieldList<NextDirection>& f) {
  f.field("stoppedConvoy", &NextDirection::stoppedConvoy);
  f.field("nextDirectionIndicator", &NextDirection::nextDirectionIndicator);
}
