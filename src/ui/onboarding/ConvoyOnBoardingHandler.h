// The convoy hint of an early level: a message box pops up with an info icon, then a pulsing hand, while a
// collider in front of the play field absorbs every tap until the hand shows (about 5.5 s after the first
// frame). A scene event calls DisableAll to shrink the hint away. Nothing is saved: the hint plays while the
// player has not passed level `levelNo`.
//
// Layout: `interactionBlockCollider` is an object with a collider on a ray-cast layer, placed between the
// camera and the play field, with no tap behaviour of its own (so a tap that hits it does nothing);
// `convoyMassageTr`, `onboardingInfoIconTr` and `handIconTr` are UI elements (a world-space canvas) whose
// authored scales are their shown sizes; `massageText` is the label inside the box.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"

class DataManager;
namespace gw {
class GameObject;
class TextLabel;
class Transform;
}  // namespace gw

class ConvoyOnBoardingHandler : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<ConvoyOnBoardingHandler>& f);
  static void Methods(gw::MethodList<ConvoyOnBoardingHandler>& m) {
    m.method("PopUpBlockMassage", &ConvoyOnBoardingHandler::PopUpBlockMassage);
    m.method("DisableAll", &ConvoyOnBoardingHandler::DisableAll);
  }

  void Awake() override;
  void Start() override;

  void PopUpBlockMassage();
  // Once: shrinks every transform of `allAnimatedTransforms` that still exists; the objects stay.
  void DisableAll();
  bool IsTutorialPlayed() const;

  gw::Ref<DataManager> dataManager;
  std::string blockedMassageStr;
  gw::Ref<gw::Transform> convoyMassageTr;
  gw::Ref<gw::GameObject> interactionBlockCollider;
  gw::Ref<gw::TextLabel> massageText;
  gw::Ref<gw::Transform> onboardingInfoIconTr;
  gw::Ref<gw::Transform> handIconTr;
  std::vector<gw::Ref<gw::Transform>> allAnimatedTransforms;
  int levelNo = 6;
  gw::Vector3 handIconInitScale;
  gw::Vector3 onboardingInfoInitScale;
  gw::Vector3 massageBoxInitScale;
  bool isPassed = false;

 private:
  void ShowInfoIcon();
  void ShowHand();
};
