// A pedestrian on the road (an old lady or an old man) carried by a patrol. It turns around at each end
// of its walk and, when a car hits it, collapses as a rag doll flung along the car's heading and up.
// Hitting it loses the level (the car's detector raises the loss).
#pragma once

#include <span>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "traffic/common/Interfaces.h"

namespace gw {
class Collider;
class GameObject;
class Transform;
}  // namespace gw

enum class OldPersonType { Grandma = 0, Grandpa = 1 };

template <>
struct gw::EnumNames<OldPersonType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "Grandma"}, {1, "Grandpa"}};
    return kNames;
  }
};

class OldPersonObstacle : public gw::Behaviour, public ICarHitTarget {
 public:
  static void Fields(gw::FieldList<OldPersonObstacle>& f);
  static void Methods(gw::MethodList<OldPersonObstacle>& m);

  void OnHitCar(gw::Transform& responsibleByHitCar) override { DoRagDoll(&responsibleByHitCar); }
  // Releases the rag doll once, pushed along `hitObj`'s forward (the pedestrian's own when null).
  void DoRagDoll(gw::Transform* hitObj);
  void RotatePersonOnPatrolStep();

  OldPersonType oldPersonType = OldPersonType::Grandma;
  std::vector<gw::Ref<gw::GameObject>> oldPersonObjectList;
  gw::Ref<gw::Transform> walkingPersonContainer;
  gw::Ref<gw::GameObject> walkingRiggedCharacter;
  float rotateSpeed = 0.25f;
  // Any behaviour that animates the walk (a PedestrianWalkAnimator); switched off for the rag doll.
  gw::Ref<gw::Behaviour> characterAnimator;
  float hitForce = 10.f;
  float hitUpwardAmount = 10.f;
  std::vector<gw::Ref<gw::Collider>> allRagDollColliders;
  bool isRagDolledEnabled = false;

 protected:
  void Start() override;

 private:
  void DoRagDollFromEvent() { DoRagDoll(nullptr); }
  void SetSelectedOldPerson();
};
