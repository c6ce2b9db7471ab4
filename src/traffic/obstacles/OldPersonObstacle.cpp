/*
 * Shows the model chosen by oldPersonType at start, turns the walker on request and hands the body
 * over to physics when it is hit. RotatePersonOnPatrolStep and DoRagDoll are registered by name so
 * that scene events can call them. The collapse first silences what drives the walk (tween,
 * animator, main body) and only then frees the limbs, and isRagDolledEnabled makes it a one-way
 * change.
 */
#include "traffic/obstacles/OldPersonObstacle.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void OldPersonObstacle::Fields(gw::FieldList<OldPersonObstacle>& f) {
  f.field("oldPersonType", &OldPersonObstacle::oldPersonType);
  f.field("oldPersonObjectList", &OldPersonObstacle::oldPersonObjectList);
  f.field("walkingPersonContainer", &OldPersonObstacle::walkingPersonContainer);
  f.field("walkingRiggedCharacter", &OldPersonObstacle::walkingRiggedCharacter);
  f.field("rotateSpeed", &OldPersonObstacle::rotateSpeed);
  f.field("characterAnimator", &OldPersonObstacle::characterAnimator);
  f.field("hitForce", &OldPersonObstacle::hitForce);
  f.field("hitUpwardAmount", &OldPersonObstacle::hitUpwardAmount);
  f.field("allRagDollColliders", &OldPersonObstacle::allRagDollColliders);
  f.field("isRagDolledEnabled", &OldPersonObstacle::isRagDolledEnabled);
}

void OldPersonObstacle::Methods(gw::MethodList<OldPersonObstacle>& m) {
  m.method("RotatePersonOnPatrolStep", &OldPersonObstacle::RotatePersonOnPatrolStep);
  // The name is bound to the wrapper without arguments, which passes null, so a collapse started
  // this way is pushed along the pedestrian's own forward.
  m.method("DoRagDoll", &OldPersonObstacle::DoRagDollFromEvent);
}

void OldPersonObstacle::Start() {
  SetSelectedOldPerson();
}

void OldPersonObstacle::SetSelectedOldPerson() {
  for (const gw::Ref<gw::GameObject>& model : oldPersonObjectList) {
    if (model) model->SetActive(false);
  }
  // The type doubles as the list index; a value outside the list leaves every model hidden.
  const auto index = static_cast<size_t>(oldPersonType);
  if (index < oldPersonObjectList.size() && oldPersonObjectList[index])
    oldPersonObjectList[index]->SetActive(true);
}

void OldPersonObstacle::RotatePersonOnPatrolStep() {
  if (!walkingPersonContainer) return;
  gw::Transform& walker = *walkingPersonContainer;
  gw::DOLocalRotate(walker, walker.localEulerAngles() + gw::Vector3(0.f, 180.f, 0.f), rotateSpeed,
                    gw::RotateMode::FastBeyond360);
}

void OldPersonObstacle::DoRagDoll(gw::Transform* hitObj) {
  // Later hits add no further push.
  if (isRagDolledEnabled) return;
  isRagDolledEnabled = true;
  const gw::Transform& hitter = hitObj ? *hitObj : transform();
  // A turn still in progress would otherwise go on rotating the container during the collapse.
  if (walkingPersonContainer) gw::Tweens::Kill(walkingPersonContainer.get());
  if (characterAnimator) characterAnimator->SetEnabled(false);
  if (walkingRiggedCharacter) {
    // The walking character's own body and collider are taken out of play so that they do not
    // interfere with the limbs.
    if (auto* body = walkingRiggedCharacter->GetComponent<gw::Rigidbody>()) body->isKinematic = true;
    if (auto* collider = walkingRiggedCharacter->GetComponent<gw::Collider>()) collider->SetEnabled(false);
  }
  const gw::Vector3 heading = hitter.forward();
  // The heading's vertical part is dropped, and hitForce scales the lift too: heading (0, 0, 1)
  // with both settings at 10 gives (0, 100, 10).
  const gw::Vector3 push{heading.x * hitForce, hitUpwardAmount * hitForce, heading.z * hitForce};
  for (const gw::Ref<gw::Collider>& limb : allRagDollColliders) {
    if (!limb) continue;
    limb->isTrigger = false;
    limb->SetEnabled(true);
    // The limb's own body: a limb on an inactive model must not reach up to the walking character's.
    auto* body = limb->gameObject().GetComponent<gw::Rigidbody>();
    if (!body) continue;
    // A kinematic body ignores forces, so this must come before AddForce.
    body->isKinematic = false;
    body->AddForce(push, gw::ForceMode::Force);
  }
}
