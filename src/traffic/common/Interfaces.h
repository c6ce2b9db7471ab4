// The small interfaces that objects of the play scene implement: tap targets, obstacles a car can
// hit, the hydraulic platforms of the parking mode and breakable things.
#pragma once

namespace gw {
class Transform;
}  // namespace gw

class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual void Interact() = 0;
};

class ICarHitTarget {
 public:
  virtual ~ICarHitTarget() = default;
  // `responsibleByHitCar` is the front detector of the car that hit the obstacle.
  virtual void OnHitCar(gw::Transform& responsibleByHitCar) = 0;
};

class IHydraulics {
 public:
  virtual ~IHydraulics() = default;
  virtual void LowerBarriers() = 0;
  virtual void RaiseBarriers() = 0;
};

class IBreakable {
 public:
  virtual ~IBreakable() = default;
  virtual void DamageHandler() = 0;
};
