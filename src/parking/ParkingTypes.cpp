/*
 * Hands the grid mode's types to the platform's registries in one call: the behaviours as
 * components, then the level and vehicle definitions as data assets. ItemBase and LevelSoBase are
 * not registered themselves; their fields come in through f.base in the types derived from them.
 */
#include "parking/ParkingTypes.h"

#include "parking/data/GridLevelSO.h"
#include "parking/data/VehicleSO.h"
#include "parking/grid/CellManager.h"
#include "parking/grid/GridManager.h"
#include "parking/lots/EmptyParkingLot.h"
#include "parking/lots/HydraulicController.h"
#include "parking/lots/ParkingLotButton.h"
#include "parking/lots/ParkingLotController.h"
#include "parking/lots/ParkingLotHydraulics.h"
#include "parking/lots/ParkingLotObstacle.h"
#include "parking/obstacles/ObstacleController.h"
#include "parking/services/PlayerInteractionManager.h"
#include "parking/services/VehicleManager.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"

namespace parking {

void RegisterParkingTypes() {
  gw::RegisterComponent<CellManager>();
  gw::RegisterComponent<GridManager>();
  gw::RegisterComponent<EmptyParkingLot>();
  gw::RegisterComponent<ParkingLotButton>();
  gw::RegisterComponent<ParkingLotHydraulics>();
  gw::RegisterComponent<ParkingLotObstacle>();
  gw::RegisterComponent<ParkingLotController>();
  gw::RegisterComponent<HydraulicController>();
  gw::RegisterComponent<ObstacleController>();
  gw::RegisterComponent<VehicleController>();
  // Names are case sensitive: Parking is a separate namespace from the enclosing parking, so the
  // prefix is needed.
  gw::RegisterComponent<Parking::VehicleManager>();
  gw::RegisterComponent<Parking::PlayerInteractionManager>();
  gw::RegisterDataAsset<GridLevelSO>();
  gw::RegisterDataAsset<VehicleSO>();
}

}  // namespace parking
