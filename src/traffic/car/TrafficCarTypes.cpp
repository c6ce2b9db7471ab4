/*
 * Adds five behaviour types to the component registry in one call, which has to run before a scene
 * or template naming one is loaded; another car-side component needs its own line here.
 */
#include "traffic/car/TrafficCarTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "traffic/car/CarController.h"
#include "traffic/detection/ColliderDetector.h"
#include "traffic/movement/DummyMovementController.h"
#include "traffic/movement/VehicleManager.h"
#include "traffic/movement/VehicleMovementController.h"

namespace traffic {

void RegisterTrafficCarTypes() {
  gw::RegisterComponent<CarController>();
  gw::RegisterComponent<VehicleMovementController>();
  gw::RegisterComponent<DummyMovementController>();
  gw::RegisterComponent<VehicleManager>();
  gw::RegisterComponent<ColliderDetector>();
}

}  // namespace traffic
