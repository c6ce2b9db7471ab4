/*
 * Plays an interface object's way in and way out as tweens on its transform or its image. Awake
 * records the resting position, and each enabling then puts the object in the start state of its
 * way in, working out the slide points the first time. TurnOnTransition and TurnOffTransition stop
 * whatever is still running and pick the animation by kind. The scale and slide tweens get their
 * easing from ApplyEase, while the fade sets up its own tween.
 */
#include "ui/transitions/UIObjectTransition.h"

#include <stdexcept>
#include <string>

#include "platform/log/Debug.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A data file can carry a number that no enumerator has, and the switches then fall through to
// here. A value of 7 gives "turnOnTransition: 7 is not a transition kind".
[[noreturn]] void RejectKind(const char* what, TransitionType kind) {
  throw std::out_of_range(std::string(what) + ": " + std::to_string(static_cast<int>(kind)) +
                          " is not a transition kind");
}

gw::Vector3 DirectionOf(SlideDirection direction) {
  switch (direction) {
    case SlideDirection::Up:
      return {0.f, 1.f, 0.f};
    case SlideDirection::Down:
      return {0.f, -1.f, 0.f};
    case SlideDirection::Right:
      return {1.f, 0.f, 0.f};
    case SlideDirection::Left:
      return {-1.f, 0.f, 0.f};
    case SlideDirection::Custom:
      break;
  }
  // Custom has no direction of its own; the zero vector makes SlidePosition return the resting
  // place when the custom point is missing.
  return gw::Vector3::zero();
}

bool IsHorizontal(SlideDirection direction) {
  return direction == SlideDirection::Right || direction == SlideDirection::Left;
}

}  // namespace

void UIObjectTransition::Fields(gw::FieldList<UIObjectTransition>& f) {
  f.field("turnOnAtStart", &UIObjectTransition::turnOnAtStart);
  f.field("turnOnDelayTime", &UIObjectTransition::turnOnDelayTime);
  f.field("animEase", &UIObjectTransition::animEase);
  f.field("useCustomAnimCurve", &UIObjectTransition::useCustomAnimCurve);
  f.field("customAnimCurve", &UIObjectTransition::customAnimCurve);
  f.field("turnOnTransition", &UIObjectTransition::turnOnTransition);
  f.field("turnOnScaleValue", &UIObjectTransition::turnOnScaleValue);
  f.field("slideInFrom", &UIObjectTransition::slideInFrom);
  f.field("customSlideInPoint", &UIObjectTransition::customSlideInPoint);
  f.field("turnOnFadeValue", &UIObjectTransition::turnOnFadeValue);
  f.field("turnOnDuration", &UIObjectTransition::turnOnDuration);
  f.field("turnOffTransition", &UIObjectTransition::turnOffTransition);
  f.field("slideOutTo", &UIObjectTransition::slideOutTo);
  f.field("customSlideOutPoint", &UIObjectTransition::customSlideOutPoint);
  f.field("turnOffDuration", &UIObjectTransition::turnOffDuration);
  f.field("isInitPosSet", &UIObjectTransition::isInitPosSet);
  f.field("isSlidePosSet", &UIObjectTransition::isSlidePosSet);
  f.field("initPos", &UIObjectTransition::initPos);
  f.field("afterSlidePos", &UIObjectTransition::afterSlidePos);
  f.field("beforeSlidePos", &UIObjectTransition::beforeSlidePos);
}

void UIObjectTransition::Awake() {
  // The flag and position are also listed as fields, so if they arrive already set, the given
  // resting place is kept rather than measured again.
  if (isInitPosSet) return;
  isInitPosSet = true;
  initPos = transform().position();
}

void UIObjectTransition::OnEnable() {
  SetStartSettings();
  if (turnOnAtStart) TurnOnTransitionWithDelay();
}

// An object switched off before its delayed way in played must not switch itself back on.
void UIObjectTransition::OnDisable() {
  // Uses the same method name that TurnOnTransitionWithDelay passes to Invoke; the two strings
  // must stay equal for the cancel to work.
  CancelInvoke("TurnOnTransition");
}

void UIObjectTransition::TurnOnTransitionWithDelay() {
  Invoke("TurnOnTransition", turnOnDelayTime);
}

void UIObjectTransition::SetStartSettings() {
  gw::Transform& t = transform();
  // Must come before the start state is set, or a leftover tween would go on writing over it.
  gw::Tweens::Kill(&t);
  // Both points are measured from `initPos`, so Awake must have stored it by now. They are not
  // recomputed later, even if the screen size changes.
  if (!isSlidePosSet) {
    isSlidePosSet = true;
    SetPosBeforeSlide();
    SetPosAfterSlide();
  }
  switch (turnOnTransition) {
    case TransitionType::Slide:
      SetPosition(beforeSlidePos);
      return;
    case TransitionType::Fade:
      t.SetLocalScale(gw::Vector3::one());
      if (auto* image = GetComponent<gw::Image>()) {
        // Fades are tweens on the image, not the transform, so the kill at the top does not reach
        // them.
        gw::Tweens::Kill(image);
        image->color.a = 0.f;
      }
      return;
    case TransitionType::Scale:
      t.SetLocalScale(gw::Vector3::zero());
      return;
  }
  RejectKind("turnOnTransition", turnOnTransition);
}

void UIObjectTransition::TurnOnTransition() {
  // Activation comes first because enabling the object resets it to its start state; the animation
  // must begin after that reset.
  gameObject().SetActive(true);
  StopRunningAnimations();
  switch (turnOnTransition) {
    case TransitionType::Scale:
      ScaleUpAnim();
      return;
    case TransitionType::Fade:
      FadeAnim(true);
      return;
    case TransitionType::Slide:
      SlideInAnim();
      return;
  }
  RejectKind("turnOnTransition", turnOnTransition);
}

void UIObjectTransition::TurnOffTransition() {
  // A hide during the `turnOnAtStart` delay wins over the way in still waiting to play.
  CancelInvoke("TurnOnTransition");
  StopRunningAnimations();
  switch (turnOffTransition) {
    case TransitionType::Scale:
      ScaleDownAnim();
      return;
    case TransitionType::Fade:
      FadeAnim(false);
      return;
    case TransitionType::Slide:
      SlideOutAnim();
      return;
  }
  RejectKind("turnOffTransition", turnOffTransition);
}

// The latest request wins: without this, a slide-out still running when the view is opened again would
// deactivate the view it has just shown.
void UIObjectTransition::StopRunningAnimations() {
  // Scale and slide tweens target the transform and fades target the image, so both have to be
  // killed.
  gw::Tweens::Kill(&transform());
  if (auto* image = GetComponent<gw::Image>()) gw::Tweens::Kill(image);
}

void UIObjectTransition::ScaleUpAnim() {
  gw::Transform& t = transform();
  // Starts from nothing even if the object is partly visible, whereas ScaleDownAnim shrinks from
  // whatever scale it finds.
  t.SetLocalScale(gw::Vector3::zero());
  gw::Tween tween = gw::DOScale(t, turnOnScaleValue, turnOnDuration);
  ApplyEase(tween);
}

void UIObjectTransition::ScaleDownAnim() {
  gw::Tween tween = gw::DOScale(transform(), 0.f, turnOffDuration);
  ApplyEase(tween);
}

void UIObjectTransition::FadeAnim(bool isFadeIn) {
  gw::Image* image = GetComponent<gw::Image>();
  // Without an image there is nothing to fade, so the request ends with a warning and the object
  // stays as it is.
  if (!image) {
    gw::Debug::LogWarning("If you want to fade this object, you need to add image component on it!");
    return;
  }
  // The image's life ends the tween, so a destroyed image is never written.
  gw::Tweens::ToAlpha([image] { return image->color; }, [image](gw::Color c) { image->color = c; },
                      isFadeIn ? turnOnFadeValue : 0.f, isFadeIn ? turnOnDuration : turnOffDuration)
      .SetTarget(image, image->LifeToken())
      .SetUnscaledTime();
}

void UIObjectTransition::SlideInAnim() {
  // Moves from the current position, so a show that interrupts a slide-out turns back from where
  // the object is instead of jumping to the start point.
  gw::Tween tween = gw::DOMove(transform(), initPos, turnOnDuration);
  ApplyEase(tween);
}

void UIObjectTransition::SlideOutAnim() {
  gw::Tween tween = gw::DOMove(transform(), afterSlidePos, turnOffDuration);
  // The tween may outlive this component, so the callback holds a Ref and checks it before use.
  // Deactivation waits for the end so the slide stays visible, and the object is then parked at
  // the start point of its way in.
  ApplyEase(tween).OnComplete([self = gw::Ref<UIObjectTransition>(this)] {
    if (!self) return;
    self->gameObject().SetActive(false);
    self->SetPosition(self->beforeSlidePos);
  });
}

void UIObjectTransition::SetPosBeforeSlide() {
  beforeSlidePos = SlidePosition(slideInFrom, customSlideInPoint, "customSlideInPoint");
}

void UIObjectTransition::SetPosAfterSlide() {
  afterSlidePos = SlidePosition(slideOutTo, customSlideOutPoint, "customSlideOutPoint");
}

gw::Vector3 UIObjectTransition::SlidePosition(SlideDirection direction,
                                              const gw::Ref<gw::Transform>& customPoint,
                                              const char* pointName) const {
  if (direction == SlideDirection::Custom) {
    // The point's position is read once, when the slide points are first computed, so moving it
    // later does not alter the slide.
    if (customPoint) return customPoint->position();
    gw::Debug::LogWarning(std::string("Assign a '") + pointName + "' to use custom slide mode !");
  }
  const auto* rect = GetComponent<gw::RectTransform>();
  const gw::Rect own = rect ? rect->rect() : gw::Rect{};
  // On a 1920 wide screen, an object 300 wide travels 2220: Right ends at the resting x plus 2220,
  // Left at minus 2220. Up and Down use the heights in the same way.
  const float distance = IsHorizontal(direction) ? own.width + static_cast<float>(gw::Screen::width())
                                                 : own.height + static_cast<float>(gw::Screen::height());
  return initPos + DirectionOf(direction) * distance;
}

void UIObjectTransition::SetPosition(const gw::Vector3& position) {
  transform().SetPosition(position);
}

// Screens move on real time, so that a view opened over the paused game (the settings card) still opens.
gw::Tween& UIObjectTransition::ApplyEase(gw::Tween& tween) const {
  tween.SetUnscaledTime();
  // The curve is rebuilt from its keys for each tween, so edited keys take effect at the next show
  // or hide.
  if (useCustomAnimCurve) return tween.SetEase(customAnimCurve.ToAnimationCurve());
  return tween.SetEase(animEase);
}
