// A path node of a level layout: a marker the level author sees (a small sphere of `gizmoRadius`) and
// the level design tools find, tidy and flatten. It does nothing during play.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class GizmoController : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<GizmoController>& f) {
    f.field("gizmoRadius", &GizmoController::gizmoRadius);
  }

  float gizmoRadius = 0.25f;
};
