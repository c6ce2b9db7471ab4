/*
 * Runs the hint in two parts with a scene event between them. Awake records the authored scales
 * and hides the pieces, and Start grows the first hand and leaves it pulsing. PopUpBlockMassage
 * then removes that hand, grows the message box and, once the box is full size, lifts the tap
 * blocker and calls PointTheTutorialRedLight for the second hand. Start and both later steps check
 * the level counter again before showing anything.
 */
#include "ui/onboarding/RedLightOnBoardingHandler.h"

#include "flow/data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "ui/onboarding/OnBoardingTweens.h"

namespace {
constexpr float kFirstHandDelay = 1.5f;
constexpr float kHandSeconds = 0.25f;
constexpr float kMessageDelay = 2.f;
constexpr float kMessageSeconds = 0.5f;
// Counted from PopUpBlockMassage: box full and taps free at 2 + 0.5 = 2.5 s, second hand full at
// 2.5 + 1.5 + 0.25 = 4.25 s.
constexpr float kSecondHandDelay = 1.5f;
}  // namespace

void RedLightOnBoardingHandler::Fields(gw::FieldList<RedLightOnBoardingHandler>& f) {
  f.inject("dataManager", &RedLightOnBoardingHandler::dataManager);
  f.field("massageStr", &RedLightOnBoardingHandler::massageStr);
  f.field("convoyMassageTr", &RedLightOnBoardingHandler::convoyMassageTr);
  f.field("interactionBlockCollider", &RedLightOnBoardingHandler::interactionBlockCollider);
  f.field("massageText", &RedLightOnBoardingHandler::massageText);
  f.field("handIconTr", &RedLightOnBoardingHandler::handIconTr);
  f.field("handIconTr2", &RedLightOnBoardingHandler::handIconTr2);
  f.field("allAnimatedTransforms", &RedLightOnBoardingHandler::allAnimatedTransforms);
  f.field("levelNo", &RedLightOnBoardingHandler::levelNo);
  f.field("handIconInitScale", &RedLightOnBoardingHandler::handIconInitScale);
  f.field("massageBoxInitScale", &RedLightOnBoardingHandler::massageBoxInitScale);
  f.field("isPassed", &RedLightOnBoardingHandler::isPassed);
}

bool RedLightOnBoardingHandler::IsTutorialPlayed() const {
  return onboarding::IsLevelPassed(dataManager, levelNo, "RedLightOnBoardingHandler");
}

void RedLightOnBoardingHandler::Awake() {
  if (massageText) massageText->SetText(massageStr);
  if (handIconTr) handIconInitScale = handIconTr->localScale();
  if (convoyMassageTr) massageBoxInitScale = convoyMassageTr->localScale();
  // Zeroed only after both scales are stored. The second hand's own scale is not kept, since it
  // grows to the first hand's.
  for (const gw::Ref<gw::Transform>& shown : {handIconTr, handIconTr2, convoyMassageTr}) {
    if (shown) shown->SetLocalScale(gw::Vector3::zero());
  }
  if (interactionBlockCollider) interactionBlockCollider->SetActive(!IsTutorialPlayed());
}

void RedLightOnBoardingHandler::Start() {
  if (IsTutorialPlayed() || !handIconTr) return;
  onboarding::ScaleInThenPulse(*handIconTr, handIconInitScale, kHandSeconds, kFirstHandDelay);
}

void RedLightOnBoardingHandler::PopUpBlockMassage() {
  if (IsTutorialPlayed()) return;
  if (handIconTr) {
    // The pulse loops forever, and the scale-in may still be waiting, so either is stopped before
    // the hand is switched off.
    gw::Tweens::Kill(handIconTr.get());
    handIconTr->gameObject().SetActive(false);
  }
  const auto next = [self = gw::Ref<RedLightOnBoardingHandler>(this)] {
    if (!self) return;
    if (self->interactionBlockCollider) self->interactionBlockCollider->SetActive(false);
    self->PointTheTutorialRedLight();
  };
  // With no box there is no tween to wait for, so the follow-up runs at once and taps are still
  // released.
  if (!convoyMassageTr) {
    next();
    return;
  }
  gw::DOScale(*convoyMassageTr, massageBoxInitScale, kMessageSeconds)
      .SetDelay(kMessageDelay)
      .SetEase(gw::Ease::OutBack)
      .OnComplete(next);
}

void RedLightOnBoardingHandler::PointTheTutorialRedLight() {
  if (IsTutorialPlayed() || !handIconTr2) return;
  onboarding::ScaleInThenPulse(*handIconTr2, handIconInitScale, kHandSeconds, kSecondHandDelay);
}

void RedLightOnBoardingHandler::DisableAll() {
  if (isPassed) return;
  isPassed = true;
  // A hint closed before its hand shows must not leave taps blocked: the tweens that would unblock die here.
  if (interactionBlockCollider) interactionBlockCollider->SetActive(false);
  onboarding::ShrinkAll(allAnimatedTransforms, true);
}
