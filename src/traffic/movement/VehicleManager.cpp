#include "traffic/movement/VehicleManager.h"

#include <algorithm>

#include "traffic/car/CarController.h"

void VehicleManager::Fields(gw::FieldList<VehicleManager>& f) {
  f.field("allCarControllersOnLevel", &VehicleManager::allCarControllersOnLevel);
}

void VehicleManager::AddControllerToList(CarController& carController) {
  const bool known =
      std::any_of(allCarControllersOnLevel.begin(), allCarControllersOnLevel.end(),
                  [&](const gw::Ref<CarController>& car) { return car.get() == &carController; });
  if (!known) allCarControllersOnLevel.emplace_back(carController);
}

bool VehicleManager::IsAnyCarMoving() const {
  return std::any_of(allCarControllersOnLevel.begin(), allCarControllersOnLevel.end(),
                     [](const gw::Ref<CarController>& car) {
                       return car && !car->isReached && (car->isMoving || car->isReturningToOrigin);
                     });
}

bool VehicleManager::IsAnyCarReturning() const {
  return std::any_of(allCarControllersOnLevel.begin(), allCarControllersOnLevel.end(),
                     [](const gw::Ref<CarController>& car) { return car && car->isReturningToOrigin; });
}
