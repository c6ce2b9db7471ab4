// An on-screen hand that follows the pointer and shows a pressed pose while the primary mouse button is
// held: the cartoon hand through its animator's "isClicked" bool, the realistic hand also by taking the
// local scale and rotation of a reference pose. As shipped it removes its own object on its first frame,
// so it is never seen; the per-frame behaviour is kept for scenes that want a visible cursor.
//
// Template layout (templates/ui/MouseTrackerHand.json): an object on an overlay canvas, so that its
// world position is in screen pixels, carrying this behaviour; under it the hand picture of
// templates/ui/Hand.json with `cartoonHand` and `womanHand` pictures, an inactive `womanHandOnClickTr`
// marker holding the pressed pose, and `handAnimator`, an Animator with the bool "isClicked". Missing
// references are skipped: without an animator the hand still follows the pointer.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Animator;
class Transform;
}  // namespace gw

namespace TessalyCPITools::MouseTracker {

class MouseTrackerHand : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<MouseTrackerHand>& f);

  // The animator's "isClicked" parameter, hashed once.
  static const int IsClicked;

  bool isWomanHand = false;
  gw::Ref<gw::Transform> cartoonHand;
  gw::Ref<gw::Transform> womanHand;
  gw::Ref<gw::Transform> womanHandOnClickTr;
  gw::Ref<gw::Animator> handAnimator;
  gw::Quaternion womanHandInitRot = gw::Quaternion::identity();

 protected:
  // On creation: remember the realistic hand's rotation and show only the chosen hand.
  void Awake() override;
  // First frame: the hand removes its own object.
  void Start() override;
  void Update() override;

 private:
  void PoseWomanHand(bool pressed) const;
};

}  // namespace TessalyCPITools::MouseTracker
