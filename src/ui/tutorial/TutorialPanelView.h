// The view that plays the authored tutorial of the level being played: a pointer group (the hand) placed
// over the current step's target in the level, one line of text per step, an optional dark mask, and for a
// path tutorial a demonstration of the route shown for four seconds before the hand takes over at step 1.
// It finds the level's tutorial as the first item of the tutorial container whose level is the current
// level definition; that item's index also picks the child of "TutorialObjects" (in the level content)
// whose children are the step targets, and the saved tutorial record's item that tells whether the
// tutorial is finished.
//
// Steps advance through the event hub's ProgressTutorial notification, raised by the game as the player
// does things: a tap on a car that the car accepts reports SelectCar, a light opening from a tap (on the
// light or on a car it holds) reports ActivateLight, a car collecting a key (which unlocks its light)
// reports SelectTarget, a car reaching the end of its path reports VehiclePlaced. A report equal to the last
// one is ignored (the first SelectCar among them, since the panel starts at SelectCar); each other report
// moves to the next step, and the one after the last text finishes the tutorial: it is saved as completed and
// the game panel opens. Reports count only while the tutorial is shown and the level is still being played.
//
// A level without a tutorial item, or whose tutorial is already finished, hides the panel 0.01 s after
// its first frame; a missing "TutorialObjects" object or a step past the targets or texts is reported
// with a warning and hides the panel too.
//
// Layout the panel's object expects: a view object on the canvas (a UIObjectTransition on it is used to
// show and hide it), with `tutorialObj` (the pointer group, holding `hand`), `maskBackground`,
// `tutorialText` and `pathTutorial` below it. None of them should take pointer hits: the player taps the
// level through the panel.
#pragma once

#include <string>
#include <vector>

#include "core/events/EventPayloads.h"
#include "flow/data/TutorialItem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "ui/tutorial/TutorialClass.h"
#include "ui/views/ViewBase.h"

class DataManager;
class TutorialContainer;
class UIManager;
namespace gw {
class GameObject;
class TextLabel;
class Transform;
}  // namespace gw
namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder

class TutorialPanelView : public Tessaly::UIViewManager::ViewBase {
 public:
  static constexpr const char* kTargetsObjectName = "TutorialObjects";
  static constexpr float kFirstStepDelay = 0.01f;
  static constexpr float kPathDemonstrationSeconds = 4.f;

  gw::Ref<DataManager> _dataManager;
  gw::Ref<TutorialContainer> _tutorialContainer;
  gw::Ref<UIManager> _uiManager;
  gw::Ref<gw::Transform> tutorialObj;
  gw::Ref<gw::Transform> maskObj;  // not read
  gw::Ref<gw::GameObject> maskBackground;
  gw::Ref<gw::TextLabel> tutorialText;
  gw::Ref<gw::GameObject> pathTutorial;
  gw::Ref<gw::GameObject> hand;
  int tutorialStepIndex = 0;
  TutorialSteps tutorialStep = TutorialSteps::SelectCar;
  std::vector<TutorialClass> tutorialClasses;
  gw::Ref<Vellmark::LevelBuilder::Level> currentLevel;
  TutorialItem tutorialItem;
  int tutorialLevelIndex = -1;  // -1: the level has no tutorial

  static void Fields(gw::FieldList<TutorialPanelView>& f);
  static void Methods(gw::MethodList<TutorialPanelView>& m) {
    m.method("SetTutorialStep", &TutorialPanelView::SetTutorialStep);
  }

  // Moves on by one step for a step report that differs from the last one; after the last step the
  // tutorial is saved as finished and the game panel opens.
  void ProgressTutorial(TutorialSteps _tutorialStep);
  // The tutorial is on screen and waits for the player.
  bool IsPlaying() const { return playing_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  // Shows the current step (text, hand over its target), or hides the panel when the tutorial is
  // finished or cannot be shown.
  void SetTutorialStep();
  void IncreaseTutorialIndex() { ++tutorialStepIndex; }
  // The path demonstration, then the hand at the next step.
  gw::Routine Delay();

  void FindLevelTutorial();
  void CollectTargets();
  // The target of the current step, or null (with a warning) when the step index runs past them.
  gw::Transform* CurrentTarget();
  void PlacePointer();
  void StopWithWarning(const std::string& reason);
  void StopPlaying();
  void OnProgressReported(TutorialSteps step);
  void OnLevelOver() { levelOver_ = true; }

  bool playing_ = false;
  bool levelOver_ = false;
};
