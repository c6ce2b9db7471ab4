// The play scene's registry of every car of the level, in creation order. It answers whether any car is
// sliding back to its origin after an accident, which blocks every tap on lights and cars meanwhile.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class CarController;

class VehicleManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;

  static void Fields(gw::FieldList<VehicleManager>& f);

  // Only grows; a destroyed car reads as an empty entry.
  std::vector<gw::Ref<CarController>> allCarControllersOnLevel;

  // Appends the car unless it is already registered.
  void AddControllerToList(CarController& carController);
  bool IsAnyCarReturning() const;
  // A car is driving (not yet at its last target) or sliding back.
  bool IsAnyCarMoving() const;
};
