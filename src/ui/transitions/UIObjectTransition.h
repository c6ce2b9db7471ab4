// Gives an interface object an animated way in and out: it scales up from nothing, fades its image in, or
// slides in from beyond a screen edge (or from a chosen point), and leaves by scaling down, fading out or
// sliding out. Views play it through ViewBase::Show/Hide; with `turnOnAtStart` the object also plays its
// way in by itself, `turnOnDelayTime` seconds after every enabling.
//
// The resting place is the world position the object had when it was created; the slide start and end
// points are computed once, on the first enabling, from the object's rectangle and the screen size at
// that moment. Every enabling kills the object's transform tweens and puts it in the start state of its
// way in. Only the slide-out deactivates the object; scale-down leaves it active at zero scale and
// fade-out leaves it active with a transparent image. A show or hide first stops the animations of the one
// before it, so hiding and at once showing a visible view (as opening it again does) leaves it shown, and a
// hide drops a delayed way in that has not played yet, and so does a deactivation (the next enabling
// schedules its own).
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "ui/transitions/TransitionCurve.h"
#include "ui/transitions/TransitionTypes.h"
#include "ui/views/IViewTransition.h"

namespace gw {
class Transform;
class Tween;
}  // namespace gw

class UIObjectTransition : public gw::Behaviour, public Tessaly::UIViewManager::IViewTransition {
 public:
  bool turnOnAtStart = false;
  float turnOnDelayTime = 1.f;
  gw::Ease animEase = gw::Ease::Unset;
  bool useCustomAnimCurve = false;
  TransitionCurve customAnimCurve;
  TransitionType turnOnTransition = TransitionType::Scale;
  float turnOnScaleValue = 1.f;
  SlideDirection slideInFrom = SlideDirection::Up;
  gw::Ref<gw::Transform> customSlideInPoint;
  float turnOnFadeValue = 1.f;
  float turnOnDuration = 0.5f;
  TransitionType turnOffTransition = TransitionType::Scale;
  SlideDirection slideOutTo = SlideDirection::Up;
  gw::Ref<gw::Transform> customSlideOutPoint;
  float turnOffDuration = 0.5f;
  // Run-time state.
  bool isInitPosSet = false;
  bool isSlidePosSet = false;
  gw::Vector3 initPos;
  gw::Vector3 afterSlidePos;
  gw::Vector3 beforeSlidePos;

  static void Fields(gw::FieldList<UIObjectTransition>& f);
  static void Methods(gw::MethodList<UIObjectTransition>& m) {
    m.method("TurnOnTransition", &UIObjectTransition::TurnOnTransition);
  }

  // Activates the object and plays its way in. A kind outside TransitionType is a std::out_of_range.
  void TurnOnTransition() override;
  // Calls TurnOnTransition by name after `turnOnDelayTime` seconds.
  void TurnOnTransitionWithDelay();
  // Plays the way out. A kind outside TransitionType is a std::out_of_range.
  void TurnOffTransition() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetStartSettings();
  // Ends the animations of an earlier show or hide, so that the newest request decides.
  void StopRunningAnimations();
  void ScaleUpAnim();
  void ScaleDownAnim();
  void FadeAnim(bool isFadeIn);
  void SlideInAnim();
  void SlideOutAnim();
  void SetPosBeforeSlide();
  void SetPosAfterSlide();
  void SetPosition(const gw::Vector3& position);
  // Where a slide along `direction` starts or ends: the custom point, or the resting place pushed beyond
  // the screen edge by the object's size plus the screen's.
  gw::Vector3 SlidePosition(SlideDirection direction, const gw::Ref<gw::Transform>& customPoint,
                            const char* pointName) const;
  // The custom curve when asked for, otherwise `animEase`.
  gw::Tween& ApplyEase(gw::Tween& tween) const;
};
