// A scripted sequence of tap targets: step i switches its element's objects on and off and moves the
// pulsing hand onto the element's marker. Step 0 starts on creation; the level wires the tap on target i
// (a light's external trigger, say) to StartNextOnBoardingStep(i + 1), which is accepted only as the next
// step. Starting the step after the last one destroys the handler's object (and what lives under it). The
// handler is destroyed on its first frame once the player has passed level `levelNo`.
//
// Layout: `handIconTr` is a UI element (pivot at the fingertip) that is re-parented onto each marker with
// its local pose reset, so each `clickHandPosRefTr` sets where and how large the hand shows (a world-space
// canvas at the target). Markers that live under the handler's object vanish with it at the end.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "ui/onboarding/ClickableOnBoardingElement.h"

class DataManager;
namespace gw {
class Transform;
}  // namespace gw

class SequentialClickOnBoardingHandler : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<SequentialClickOnBoardingHandler>& f);
  static void Methods(gw::MethodList<SequentialClickOnBoardingHandler>& m) {
    m.method("StartNextOnBoardingStep", &SequentialClickOnBoardingHandler::StartNextOnBoardingStep);
    m.method("UpdateOnBoardingIndex", &SequentialClickOnBoardingHandler::UpdateOnBoardingIndex);
  }

  void Awake() override;
  void Start() override;

  void StartNextOnBoardingStep(int sourceElementOnBoardIndexIndex);
  void UpdateOnBoardingIndex(bool isIncrement);
  bool IsTutorialPlayed() const;

  gw::Ref<DataManager> dataManager;
  bool startFirstTutorialOnAwake = true;
  gw::Ref<gw::Transform> handIconTr;
  std::vector<ClickableOnBoardingElement> onBoardingElements;
  int levelNo = 6;
  int onBoardIndex = 0;
  gw::Vector3 handIconInitScale;

 private:
  void LocateClickHand(gw::Transform* targetTr);
  void ClickHandHighLightAnim();
};
