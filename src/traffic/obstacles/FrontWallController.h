// The front wall of a parking layout: shows the one entrance look its mode asks for.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "traffic/obstacles/ParkEntranceMode.h"

namespace gw {
class GameObject;
}  // namespace gw

class FrontWallController : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<FrontWallController>& f);

  // Hides every entrance look, then shows the one at the mode's index (when the list has it).
  void ParkEntranceObjectSetActive(Vellmark::LevelBuilder::ParkEntranceMode mode);

  std::vector<gw::Ref<gw::GameObject>> entranceObjects;
};
