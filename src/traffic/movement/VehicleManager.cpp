/*
 * Registers each car once and scans that one list whenever something asks whether traffic is in
 * motion. JudgeOnceSettled starts a coroutine that repeats the scan every frame, then hands the
 * verdict to PlayManager. Nothing here clears judging_, so later calls do nothing.
 */
#include "traffic/movement/VehicleManager.h"

#include <algorithm>

#include "flow/play/PlayManager.h"
#include "platform/time/Time.h"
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

void VehicleManager::JudgeOnceSettled(PlayManager& playManager) {
  if (judging_) return;
  judging_ = true;
  StartCoroutine(LoseOnceTrafficSettles(&playManager));
}

gw::Routine VehicleManager::LoseOnceTrafficSettles(gw::Ref<PlayManager> playManager) {
  float settled = 0.f;
  float sinceArrival = 0.f;
  int arrived = playManager ? playManager->vehicleCount : 0;
  while (settled < kSettleSeconds && sinceArrival < kStallSeconds) {
    co_await gw::NextFrame{};
    // The play manager may be destroyed while the coroutine is suspended, so it is checked after
    // each resume.
    if (!playManager) co_return;
    // One moving frame discards the quiet time: after 1.4 s of stillness it starts again from 0.
    // An empty list counts as still.
    settled = IsAnyCarMoving() ? 0.f : settled + gw::Time::deltaTime();
    sinceArrival = playManager->vehicleCount != arrived ? 0.f : sinceArrival + gw::Time::deltaTime();
    arrived = playManager->vehicleCount;
  }
  playManager->LoseIfNotCleared();
}

bool VehicleManager::IsAnyCarMoving() const {
  return std::any_of(allCarControllersOnLevel.begin(), allCarControllersOnLevel.end(),
                     [](const gw::Ref<CarController>& car) {
                       // A car marked isReached is left out even while isMoving is set, so it
                       // cannot hold up the verdict.
                       return car && !car->isReached && (car->isMoving || car->isReturningToOrigin);
                     });
}

bool VehicleManager::IsAnyCarReturning() const {
  return std::any_of(allCarControllersOnLevel.begin(), allCarControllersOnLevel.end(),
                     [](const gw::Ref<CarController>& car) { return car && car->isReturningToOrigin; });
}
