// A virtual camera: a candidate view (its transform's pose plus a lens) that the CameraBrain on the
// real camera may take. The active one with the highest priority drives the real camera; on equal
// priorities the one enabled most recently wins. Raising or lowering priorities at run time is how
// game code hands the view from one shot to another.
#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {

class VirtualCamera : public Behaviour {
 public:
  static void Fields(FieldList<VirtualCamera>& f) {
    f.field("priority", &VirtualCamera::priority);
    f.field("orthographicSize", &VirtualCamera::orthographicSize);
    f.field("fieldOfView", &VirtualCamera::fieldOfView);
  }

  int priority = 10;
  float orthographicSize = 5.f;
  float fieldOfView = 60.f;  // used when the real camera is a perspective one

  // Rises every time a virtual camera is enabled; breaks priority ties in favour of the newest.
  uint64_t activationStamp() const { return activationStamp_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t activationStamp_ = 0;
};

}  // namespace gw
