// A light's arrow record: the arrow a convoy shows while it waits at that light.
#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "traffic/common/TrafficEnums.h"

class CarAreaController;

struct NextDirection {
  gw::Ref<CarAreaController> stoppedConvoy;
  InitPathIndicatorDirection nextDirectionIndicator = InitPathIndicatorDirection::ToForward;

  static void Fields(gw::FieldList<NextDirection>& f);
};
