/*
 * Plays the hint as a chain in which each step starts the next from a tween callback: message box,
 * info icon, hand, then the tap blocker is switched off. Awake has to run first, since it records
 * the authored scales that the later steps grow back to and sets the pieces to zero. Start begins
 * the chain only while the level counter says the hint is still due. DisableAll cuts the chain
 * short by killing the tweens of the listed transforms.
 */
#include "ui/onboarding/ConvoyOnBoardingHandler.h"

#include "flow/data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TextLabel.h"
#include "ui/onboarding/OnBoardingTweens.h"

namespace {
constexpr float kMessageDelay = 1.5f;
constexpr float kMessageSeconds = 0.5f;
constexpr float kIconSeconds = 0.25f;
// Counted from Start with all pieces set: box full at 1.5 + 0.5 = 2 s, icon at 2.25 s, hand at
// 2.25 + 3 + 0.25 = 5.5 s.
constexpr float kHandDelay = 3.f;
}  // namespace

void ConvoyOnBoardingHandler::Fields(gw::FieldList<ConvoyOnBoardingHandler>& f) {
  f.inject("dataManager", &ConvoyOnBoardingHandler::dataManager);
  f.field("blockedMassageStr", &ConvoyOnBoardingHandler::blockedMassageStr);
  f.field("convoyMassageTr", &ConvoyOnBoardingHandler::convoyMassageTr);
  f.field("interactionBlockCollider", &ConvoyOnBoardingHandler::interactionBlockCollider);
  f.field("massageText", &ConvoyOnBoardingHandler::massageText);
  f.field("onboardingInfoIconTr", &ConvoyOnBoardingHandler::onboardingInfoIconTr);
  f.field("handIconTr", &ConvoyOnBoardingHandler::handIconTr);
  f.field("allAnimatedTransforms", &ConvoyOnBoardingHandler::allAnimatedTransforms);
  f.field("levelNo", &ConvoyOnBoardingHandler::levelNo);
  f.field("handIconInitScale", &ConvoyOnBoardingHandler::handIconInitScale);
  f.field("onboardingInfoInitScale", &ConvoyOnBoardingHandler::onboardingInfoInitScale);
  f.field("massageBoxInitScale", &ConvoyOnBoardingHandler::massageBoxInitScale);
  f.field("isPassed", &ConvoyOnBoardingHandler::isPassed);
}

bool ConvoyOnBoardingHandler::IsTutorialPlayed() const {
  return onboarding::IsLevelPassed(dataManager, levelNo, "ConvoyOnBoardingHandler");
}

void ConvoyOnBoardingHandler::Awake() {
  if (massageText) massageText->SetText(blockedMassageStr);
  const auto hide = [](const gw::Ref<gw::Transform>& transform, gw::Vector3& initScale) {
    if (!transform) return;
    // Read before the scale is zeroed; the other way round the piece would later grow to zero and
    // stay unseen.
    initScale = transform->localScale();
    transform->SetLocalScale(gw::Vector3::zero());
  };
  hide(handIconTr, handIconInitScale);
  hide(onboardingInfoIconTr, onboardingInfoInitScale);
  hide(convoyMassageTr, massageBoxInitScale);
  if (interactionBlockCollider) interactionBlockCollider->SetActive(!IsTutorialPlayed());
}

void ConvoyOnBoardingHandler::Start() {
  if (!IsTutorialPlayed()) PopUpBlockMassage();
}

void ConvoyOnBoardingHandler::PopUpBlockMassage() {
  if (IsTutorialPlayed() || !convoyMassageTr) return;
  gw::DOScale(*convoyMassageTr, massageBoxInitScale, kMessageSeconds)
      .SetDelay(kMessageDelay)
      .SetEase(gw::Ease::OutBack)
      .OnComplete([self = gw::Ref<ConvoyOnBoardingHandler>(this)] {
        // The handler may be gone when the tween ends, so the callback holds a Ref and tests it
        // before use.
        if (self) self->ShowInfoIcon();
      });
}

void ConvoyOnBoardingHandler::ShowInfoIcon() {
  const auto showHand = [self = gw::Ref<ConvoyOnBoardingHandler>(this)] {
    if (self) self->ShowHand();
  };
  // Without an icon the hand step runs at once, so the blocker is still lifted at the end.
  if (!onboardingInfoIconTr) return showHand();
  onboarding::ScaleInThenPulse(*onboardingInfoIconTr, onboardingInfoInitScale, kIconSeconds, 0.f, showHand);
}

// Taps stay blocked until the hand's pulse starts.
void ConvoyOnBoardingHandler::ShowHand() {
  const auto unblock = [self = gw::Ref<ConvoyOnBoardingHandler>(this)] {
    if (self && self->interactionBlockCollider) self->interactionBlockCollider->SetActive(false);
  };
  // With no hand to wait for, taps are released right away.
  if (!handIconTr) return unblock();
  onboarding::ScaleInThenPulse(*handIconTr, handIconInitScale, kIconSeconds, kHandDelay, unblock);
}

void ConvoyOnBoardingHandler::DisableAll() {
  if (isPassed) return;
  isPassed = true;
  // A hint closed before its hand shows must not leave taps blocked: the tweens that would unblock die here.
  if (interactionBlockCollider) interactionBlockCollider->SetActive(false);
  onboarding::ShrinkAll(allAnimatedTransforms, false);
}
