// One entry of a cell's neighbour list: the neighbouring cell and whether something stands on it (on its
// lot, when it has one).
#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw
class CellManager;

struct Neighbor {
  static void Fields(gw::FieldList<Neighbor>& f);

  gw::Ref<CellManager> cellManager;
  gw::Ref<gw::Transform> transform;
  bool isFull = false;
};
