/*
 * Binds each parking class to the string that authored files use for it, so renaming a string here
 * means changing those files too. The level list registers as a data asset, the behaviours as
 * components, and the views through their own function.
 */
#include "flow/parking/ParkingTypes.h"

#include "flow/parking/ParkingDataManager.h"
#include "flow/parking/ParkingGameManager.h"
#include "flow/parking/ParkingLevelContainer.h"
#include "flow/parking/ParkingLevelGenerator.h"
#include "flow/parking/ParkingSceneStarter.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"
#include "ui/parking/ParkingViews.h"

namespace flow {

void RegisterParkingTypes() {
  gw::RegisterComponent<ParkingDataManager>("ParkingDataManager");
  gw::RegisterComponent<ParkingGameManager>("ParkingGameManager");
  gw::RegisterComponent<ParkingSceneStarter>("ParkingSceneStarter");
  gw::RegisterComponent<ParkingLevelGenerator>("ParkingLevelGenerator");
  gw::RegisterDataAsset<ParkingLevelContainer>("ParkingLevelContainer");
  ui::RegisterParkingViewTypes();
}

}  // namespace flow
