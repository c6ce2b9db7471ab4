/*
 * Walks the player through a list of tap targets, one at a time. onBoardIndex holds the next step
 * to be accepted: StartNextOnBoardingStep compares its argument with it, switches that element's
 * objects and passes the marker to LocateClickHand, which places the hand and advances the index.
 * Awake can ask for step 0 before Start has run, so the step method checks IsTutorialPlayed as
 * well.
 */
#include "ui/onboarding/SequentialClickOnBoardingHandler.h"

#include "core/extensions/ListExt.h"
#include "core/extensions/TransformExt.h"
#include "flow/data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "ui/onboarding/OnBoardingTweens.h"

namespace {
constexpr float kHighlightSeconds = 0.25f;
}  // namespace

void ClickableOnBoardingElement::Fields(gw::FieldList<ClickableOnBoardingElement>& f) {
  f.field("clickHandPosRefTr", &ClickableOnBoardingElement::clickHandPosRefTr);
  f.field("objectsToEnable", &ClickableOnBoardingElement::objectsToEnable);
  f.field("objectsToDisable", &ClickableOnBoardingElement::objectsToDisable);
}

void SequentialClickOnBoardingHandler::Fields(gw::FieldList<SequentialClickOnBoardingHandler>& f) {
  f.inject("dataManager", &SequentialClickOnBoardingHandler::dataManager);
  f.field("startFirstTutorialOnAwake", &SequentialClickOnBoardingHandler::startFirstTutorialOnAwake);
  f.field("handIconTr", &SequentialClickOnBoardingHandler::handIconTr);
  f.field("onBoardingElements", &SequentialClickOnBoardingHandler::onBoardingElements);
  f.field("levelNo", &SequentialClickOnBoardingHandler::levelNo);
  f.field("onBoardIndex", &SequentialClickOnBoardingHandler::onBoardIndex);
  f.field("handIconInitScale", &SequentialClickOnBoardingHandler::handIconInitScale);
}

bool SequentialClickOnBoardingHandler::IsTutorialPlayed() const {
  return onboarding::IsLevelPassed(dataManager, levelNo, "SequentialClickOnBoardingHandler");
}

void SequentialClickOnBoardingHandler::Awake() {
  if (handIconTr) handIconInitScale = handIconTr->localScale();
  if (startFirstTutorialOnAwake) StartNextOnBoardingStep(0);
}

void SequentialClickOnBoardingHandler::Start() {
  if (IsTutorialPlayed()) gw::Destroy(gameObject());
}

void SequentialClickOnBoardingHandler::StartNextOnBoardingStep(int sourceElementOnBoardIndexIndex) {
  const int step = sourceElementOnBoardIndexIndex;
  // The cast keeps the comparison signed; against the unsigned size, -1 would turn into a huge
  // number and destroy the object. This test comes before the order check, so with three elements
  // a call with 3 ends the sequence whatever onBoardIndex holds.
  if (step >= static_cast<int>(onBoardingElements.size())) {
    gw::Destroy(gameObject());
    return;
  }
  // Negative steps are out of order too: only the next step starts.
  if (IsTutorialPlayed() || step != onBoardIndex) return;
  const ClickableOnBoardingElement& element = onBoardingElements[static_cast<size_t>(step)];
  TessalyExtensionMethods::ListExt::SetActiveAll(element.objectsToEnable, true);
  TessalyExtensionMethods::ListExt::SetActiveAll(element.objectsToDisable, false);
  LocateClickHand(element.clickHandPosRefTr.get());
}

void SequentialClickOnBoardingHandler::LocateClickHand(gw::Transform* targetTr) {
  if (!targetTr || !handIconTr) return;
  handIconTr->SetParent(targetTr);
  TessalyExtensionMethods::TransformExt::ResetLocalTransform(*handIconTr);
  ClickHandHighLightAnim();
  // Reached only once the hand is placed: without a marker or a hand the method has returned
  // above, and the same step stays the next one accepted.
  ++onBoardIndex;
}

void SequentialClickOnBoardingHandler::ClickHandHighLightAnim() {
  // A pulse still running from the previous step would go on scaling the same hand against the new
  // one.
  gw::Tweens::Kill(handIconTr.get());
  onboarding::ScaleInThenPulse(*handIconTr, gw::Vector3::one(), kHighlightSeconds, 0.f);
}

// Moves the count alone, without switching objects or moving the hand: at 2, false gives 1, so
// step 1 can be started again.
void SequentialClickOnBoardingHandler::UpdateOnBoardingIndex(bool isIncrement) {
  onBoardIndex += isIncrement ? 1 : -1;
}
