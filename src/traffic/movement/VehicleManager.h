// The play scene's registry of every car of the level, in creation order. It answers whether any car is
// sliding back to its origin after an accident, which blocks every tap on lights and cars meanwhile, and
// judges a budget level once its last move is spent and the traffic has settled.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class CarController;
class PlayManager;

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
  // The last move of a budget level is spent: once no car has driven or slid back for kSettleSeconds (a
  // car held behind another moves on within it), or no car has arrived for kStallSeconds (cars held by a
  // patrol keep stopping and starting), the play counters judge the level. Once per attempt.
  void JudgeOnceSettled(PlayManager& playManager);

  static constexpr float kSettleSeconds = 1.5f;
  static constexpr float kStallSeconds = 8.f;

 private:
  gw::Routine LoseOnceTrafficSettles(gw::Ref<PlayManager> playManager);

  bool judging_ = false;
};
