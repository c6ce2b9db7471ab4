// The red-light hint: a pulsing hand first points at a car; a scene event (PopUpBlockMassage) then pops up
// a message box, lifts the tap blocker and points a second hand at the red light to tap. A scene event
// calls DisableAll to shrink the hint away and destroy its pieces. Nothing is saved: the hint plays while
// the player has not passed level `levelNo`.
//
// Layout: as the convoy hint's (see ConvoyOnBoardingHandler.h), with two hands (`handIconTr` on the car,
// `handIconTr2` on the light) that share the first hand's authored scale.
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

class RedLightOnBoardingHandler : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<RedLightOnBoardingHandler>& f);
  static void Methods(gw::MethodList<RedLightOnBoardingHandler>& m) {
    m.method("PopUpBlockMassage", &RedLightOnBoardingHandler::PopUpBlockMassage);
    m.method("PointTheTutorialRedLight", &RedLightOnBoardingHandler::PointTheTutorialRedLight);
    m.method("DisableAll", &RedLightOnBoardingHandler::DisableAll);
  }

  void Awake() override;
  void Start() override;

  void PopUpBlockMassage();
  void PointTheTutorialRedLight();
  // Once: shrinks every transform of `allAnimatedTransforms` that still exists, then destroys its object.
  void DisableAll();
  bool IsTutorialPlayed() const;

  gw::Ref<DataManager> dataManager;
  std::string massageStr;
  gw::Ref<gw::Transform> convoyMassageTr;
  gw::Ref<gw::GameObject> interactionBlockCollider;
  gw::Ref<gw::TextLabel> massageText;
  gw::Ref<gw::Transform> handIconTr;
  gw::Ref<gw::Transform> handIconTr2;
  std::vector<gw::Ref<gw::Transform>> allAnimatedTransforms;
  int levelNo = 6;
  gw::Vector3 handIconInitScale;
  gw::Vector3 massageBoxInitScale;
  bool isPassed = false;
};
