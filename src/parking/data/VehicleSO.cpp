/*
 * Lists the template field here, where GameObject's full definition is included.
 */
#include "parking/data/VehicleSO.h"

#include "platform/scene/GameObject.h"

void VehicleSO::Fields(gw::FieldList<VehicleSO>& f) {
  f.field("vehiclePrefab", &VehicleSO::vehiclePrefab);
}
