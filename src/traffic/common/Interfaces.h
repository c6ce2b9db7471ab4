// The small interfaces that objects of the play scene implement: tap targets, obstacles a car can
// hit, things a car collects, the hydraulic platforms of the parking mode and breakable things.
#pragma once

namespace gw {
class GameObject;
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

// Things a car picks up by driving through them (the keys of padlocked lights).
class ICollectable {
 public:
  virtual ~ICollectable() = default;
  // `collector` is the car's object.
  virtual void Collect(gw::GameObject& collector) = 0;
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
