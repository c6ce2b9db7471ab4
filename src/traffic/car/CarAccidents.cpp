// The accident side of CarController: the soft accident (convoys slide back to their origins, a standing
// car shakes), the fatal one behind the remote switch (convoys freeze, nearby cars become physical bodies
// and are knocked apart), and the return to the origin.
#include <algorithm>
#include <cmath>

#include "fx/haptics/HapticManager.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "services/remote/RemoteConfigData.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/movement/VehicleMovementController.h"

namespace {
// Blast strength and lift; the blast reach and the freeze reach further down are multiplied by the
// car's local x scale, so a car at scale 2 has a blast reach of 3 and a freeze reach of 4.
constexpr float kExplosionForce = 7.f;
constexpr float kExplosionRadiusPerScale = 1.5f;
constexpr float kExplosionUpwardsModifier = 1.f;
constexpr float kFreezeRadiusPerScale = 2.f;
constexpr float kShakeDistance = 0.15f;
constexpr float kShakeHalfSeconds = 0.15f;
constexpr float kBodyDrag = 5.f;
constexpr float kBodyAngularDrag = 20.f;

bool IsFailEnabledOnCarAccident() {
  return RemoteConfigData::I().carAccidentConfig.value.isFailEnabledOnCarAccident;
}

// Visits the cars of `car`'s convoy in list order (just `car` when it has no area).
template <typename Visit>
void ForEachCarOfConvoy(CarController& car, Visit&& visit) {
  // Read before any visit, so the visits work on the same area even if one of them changes the
  // car's own link.
  CarAreaController* area = car.carAreaController.get();
  if (!area) {
    visit(car);
    return;
  }
  const auto& convoy = area->carControllers;
  // The size is read anew on each turn and no iterator is held, so a visit that added to the list
  // would not break the walk. Emptied entries are skipped.
  for (size_t i = 0; i < convoy.size(); ++i) {
    if (CarController* member = convoy[i].get()) visit(*member);
  }
}
}  // namespace

// Needs a moving car that has not arrived. On the soft path ReturnToOrigin clears isMoving, so a
// further contact during the slide back ends at the first test.
void CarController::Crash(CarController& otherCar) {
  if (!isMoving || isReached) return;
  if (IsFailEnabledOnCarAccident()) {
    // The fatal branch leaves isMoving alone, so this flag is what keeps a second contact from
    // adding another blast. Start clears it.
    if (isFailCrashed) return;
    isFailCrashed = true;
    // Both convoys are halted before any push. SetAsRigidbody comes next because it hands back a
    // body that is no longer kinematic, and a kinematic one would ignore the force.
    OnFailCrash();
    otherCar.OnFailCrash();
    gw::Rigidbody& body = SetAsRigidbody();
    otherCar.SetAsRigidbody();
    body.AddExplosionForce(kExplosionForce, FatalExplosionCentre(otherCar),
                           kExplosionRadiusPerScale * transform().localScale().x, kExplosionUpwardsModifier);
  } else {
    OnVehicleCrashConvoyReaction();
    // Read after this convoy has reacted, so a car of the same convoy has already stopped by now
    // and takes the shake branch.
    if (otherCar.isMoving) {
      otherCar.OnVehicleCrashConvoyReaction();
    } else {
      otherCar.SoftFailHitByOtherCarAnim(*this);
    }
  }
  if (soundManager) soundManager->PlayAudio(SoundType::CarCrashed, -1.f);
  if (hapticManager) hapticManager->Trigger(gw::HapticKind::Failure);
  CrashVfx();
}

// The impact point: halfway to the other car on the ground plane, but never farther than half the blast
// radius, so the push is strong and points from the other car back through this one. A centre on the car
// itself would leave only the upward part of the push, which the frozen height then cancels.
gw::Vector3 CarController::FatalExplosionCentre(const CarController& otherCar) const {
  const gw::Vector3 self = transform().position();
  gw::Vector3 towardsOther = otherCar.transform().position() - self;
  towardsOther.y = 0.f;
  float distance = towardsOther.magnitude();
  gw::Vector3 direction = distance > gw::Vector3::kEpsilon ? towardsOther / distance : transform().forward();
  direction.y = 0.f;
  // Reached when the cars share a spot and this one points straight up or down, which leaves
  // nothing on the ground plane to normalize.
  if (direction.sqrMagnitude() <= gw::Vector3::kEpsilonNormalSqrt) direction = gw::Vector3::forward();
  direction = direction.normalized();
  // At scale 1 the cap is 0.75: cars 1 apart put the centre 0.5 away, cars 4 apart put it 0.75
  // away instead of 2. Coinciding cars take a distance of 1.5 below, which also gives 0.75.
  const float halfRadius = 0.5f * kExplosionRadiusPerScale * std::fabs(transform().localScale().x);
  if (distance <= gw::Vector3::kEpsilon) distance = 2.f * halfRadius;
  return self + direction * std::min(0.5f * distance, halfRadius);
}

void CarController::CrashVfx() {
  if (!vfxManager) return;
  gw::Transform& marker = crashVfxRefTr ? *crashVfxRefTr : transform();
  PlayVfxOnRefTransform(vfxManager->PlayVfx(VfxType::CarCrash, marker.position(), marker.rotation()),
                        &marker);
}

void CarController::OnVehicleCrashConvoyReaction() {
  // A disabled own collider means the convoy is already reacting, so the reaction is not started
  // twice. A car without a collider goes on.
  if (const gw::Collider* own = OwnCollider(); own && !own->enabled()) return;
  // A separate pass first: the own colliders of the whole convoy are off before the first car
  // starts to slide back.
  ForEachCarOfConvoy(*this, [](CarController& car) { car.ClickableColliderToggle(false); });
  ForEachCarOfConvoy(*this, [](CarController& car) { car.VehicleCrashToReturn(); });
}

void CarController::VehicleCrashToReturn() {
  StopCarOnCrash();
  ShowEmoji(EmojiType::Sad, -1);
  StopAnim();
}

void CarController::StopCarOnCrash() {
  // ReturnToOrigin drops this flag again for a car still on its way. For an arrived car it returns
  // early, the flag stays set and later stops end here.
  if (crashOnce) return;
  crashOnce = true;
  if (vehicleMovementController) vehicleMovementController->Stop();
  ReturnToOrigin();
}

void CarController::ReturnToOrigin() {
  if (isReached) return;
  isMoving = false;
  crashOnce = false;
  isReturningToOrigin = true;
  ClickableColliderToggle(false);
  // The slide belongs to the transform, which may outlive this behaviour.
  gw::DOLocalMove(transform(), originPos, kReturnSeconds).OnComplete([car = gw::Ref<CarController>(this)] {
    if (car) car->OnReturnedToOrigin();
  });
  // The area's direction goes back first, because SetInitDirectionIndicator copies it into the
  // car.
  if (carAreaController) {
    carAreaController->initPathIndicatorDirection = carAreaController->defaultPathIndicatorDirection;
  }
  // Must come before the fade-in, which skips inactive arrows. The arrow faded out at release and
  // would stay transparent without the second call.
  SetInitDirectionIndicator(true);
  ArrowIndicatorAppearToggle(true);
  gw::DOLocalRotate(transform(), originRot.eulerAngles(), kReturnSeconds, gw::RotateMode::Fast);
}

void CarController::OnReturnedToOrigin() {
  if (carAreaController) carAreaController->ResetTrafficLight();
  SetAllCollidersEnabled(true);
  ClickableColliderToggle(true);
  isReturningToOrigin = false;
  // Called for its side effect, the list is dropped: lights that no longer connect lose their
  // second link to this area. The area's light is reset beforehand, since the check depends on its
  // state.
  GetConnectedLights();
}

void CarController::SoftFailHitByOtherCarAnim(CarController& otherCar) {
  gw::Transform& self = transform();
  // A hit during a running shake would take the displaced position as the start and leave the car
  // off its place.
  if (isMoving || gw::Tweens::IsTweening(&self)) return;
  ClickableColliderToggle(false);
  const gw::Vector3 start = self.position();
  // The push follows the striking car's heading: 0.15 units out and back, 0.3 s in total, with the
  // own collider off meanwhile.
  const gw::Vector3 pushed = start + otherCar.transform().forward() * kShakeDistance;
  gw::Tweens::Sequence()
      .Append(gw::DOMove(self, pushed, kShakeHalfSeconds))
      .Append(gw::DOMove(self, start, kShakeHalfSeconds))
      .OnComplete([car = gw::Ref<CarController>(this)] {
        if (car) car->ClickableColliderToggle(true);
      })
      .SetTarget(&self, self.LifeToken());
}

void CarController::OnFailCrash() {
  const gw::Vector3 centre = transform().position();
  // At scale 1 the reach is 2, so a neighbour 1.25 away becomes a body and one 2.5 away merely
  // stops.
  const float reach = kFreezeRadiusPerScale * transform().localScale().x;
  ForEachCarOfConvoy(*this, [&](CarController& car) {
    car.ShowEmoji(EmojiType::Sad, -1);
    if (car.vehicleMovementController) car.vehicleMovementController->Stop();
    // This car is left out because Crash turns it into a body itself.
    if (&car != this && gw::Vector3::Distance(centre, car.transform().position()) < reach)
      car.SetAsRigidbody();
  });
}

gw::Rigidbody& CarController::SetAsRigidbody() {
  // The path follower would go on moving the car against the physics.
  if (aiPath) aiPath->SetEnabled(false);
  gw::Rigidbody* body = GetComponent<gw::Rigidbody>();
  if (!body) body = &gameObject().AddComponent<gw::Rigidbody>();
  // Kinematic while it is being set up; released on the last step, once the constraints, drag and
  // colliders are in place.
  body->isKinematic = true;
  // What remains free is sliding on the ground plane and turning about the vertical axis.
  body->constraints = gw::RigidbodyConstraints::FreezePositionY | gw::RigidbodyConstraints::FreezeRotationX |
                      gw::RigidbodyConstraints::FreezeRotationZ;
  gw::Collider* own = OwnCollider();
  // A trigger reports contacts but does not push back, so the cars would pass through one another.
  if (own) own->isTrigger = false;
  body->drag = kBodyDrag;
  body->angularDrag = kBodyAngularDrag;
  // The own collider is switched on after the sweep, leaving the body one solid shape without its
  // child colliders.
  SetAllCollidersEnabled(false);
  if (own) own->SetEnabled(true);
  body->isKinematic = false;
  return *body;
}
