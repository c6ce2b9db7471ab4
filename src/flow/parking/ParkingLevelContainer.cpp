/*
 * Binds the level list to the "levels" key of its asset.
 */
#include "flow/parking/ParkingLevelContainer.h"

#include "parking/data/GridLevelSO.h"

void ParkingLevelContainer::Fields(gw::FieldList<ParkingLevelContainer>& f) {
  f.field("levels", &ParkingLevelContainer::levels);
}
