/*
 * Poses and moves a hand picture from the mouse state. Awake stores the rest rotation that
 * PoseWomanHand later restores, so it has to run before the first Update. Update reads the button
 * once and gives that value to both the pose and the animator, so the two agree within a frame.
 */
#include "ui/hand/MouseTrackerHand.h"

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace TessalyCPITools::MouseTracker {
namespace {

constexpr int kPrimaryButton = 0;

void SetActiveIfPresent(const gw::Ref<gw::Transform>& picture, bool active) {
  if (picture) picture->gameObject().SetActive(active);
}

}  // namespace

const int MouseTrackerHand::IsClicked = gw::Animator::StringToHash("isClicked");

void MouseTrackerHand::Fields(gw::FieldList<MouseTrackerHand>& f) {
  f.field("isWomanHand", &MouseTrackerHand::isWomanHand);
  f.field("cartoonHand", &MouseTrackerHand::cartoonHand);
  f.field("womanHand", &MouseTrackerHand::womanHand);
  f.field("womanHandOnClickTr", &MouseTrackerHand::womanHandOnClickTr);
  f.field("handAnimator", &MouseTrackerHand::handAnimator);
  f.field("womanHandInitRot", &MouseTrackerHand::womanHandInitRot);
}

void MouseTrackerHand::Awake() {
  // Replaces any rotation loaded through Fields whenever womanHand is set.
  if (womanHand) womanHandInitRot = womanHand->localRotation();
  SetActiveIfPresent(womanHand, isWomanHand);
  SetActiveIfPresent(cartoonHand, !isWomanHand);
}

void MouseTrackerHand::Start() {
  gw::Destroy(gameObject());
}

void MouseTrackerHand::Update() {
  const bool pressed = gw::Input::GetMouseButton(kPrimaryButton);
  if (isWomanHand) PoseWomanHand(pressed);
  if (handAnimator) handAnimator->SetBool(IsClicked, pressed);
  transform().SetPosition(gw::Input::mousePosition());
}

void MouseTrackerHand::PoseWomanHand(bool pressed) const {
  if (!womanHand) return;
  if (pressed) {
    // With no marker the hand keeps its current pose while pressed.
    if (!womanHandOnClickTr) return;
    womanHand->SetLocalScale(womanHandOnClickTr->localScale());
    womanHand->SetLocalRotation(womanHandOnClickTr->localRotation());
    return;
  }
  // Release sets the scale to one rather than to a remembered value, so a different template scale
  // does not survive the first unpressed frame.
  womanHand->SetLocalScale(gw::Vector3::one());
  womanHand->SetLocalRotation(womanHandInitRot);
}

}  // namespace TessalyCPITools::MouseTracker
