// What every lot and platform does when something is put on it or taken off: the cell's neighbours are
// updated before and after, and the tap collider is on only while nothing stands there.
#pragma once

#include "platform/scene/Ref.h"

namespace gw {
class Collider;
class Component;
class GameObject;
}  // namespace gw
class CellManager;

namespace LotOccupancy {

// On the lot's first frame: its own collider and, unless authored, the cell under it.
void TakePlace(const gw::Component& lot, gw::Ref<gw::Collider>& collider, gw::Ref<CellManager>& cell);

void Put(CellManager* cell, gw::Ref<gw::GameObject>& currentObject, const gw::Ref<gw::Collider>& collider,
         gw::GameObject* go);

}  // namespace LotOccupancy
