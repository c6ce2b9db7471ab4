/*
 * Plays one level's tutorial as a small state machine over tutorialStepIndex. Start finds the
 * level's item and its targets, then schedules SetTutorialStep, which either sets playing_ and
 * shows the step or hides the panel. While playing_ is set, LateUpdate keeps the pointer on its
 * target and OnProgressReported passes event reports to ProgressTutorial, which advances the index
 * and then shows the next step or finishes. For a path tutorial, the Delay coroutine can also
 * advance the index once, after the demonstration.
 */
#include "ui/tutorial/TutorialPanelView.h"

#include <string>

#include "core/events/EventManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/TutorialContainer.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/TextLabel.h"
#include "ui/views/UIManager.h"

namespace {

// Below this the panel is still scaled away by its way in, and no pointer position can be placed in it.
constexpr float kSmallestPanelScale = 1e-3f;

}  // namespace

void TutorialPanelView::Fields(gw::FieldList<TutorialPanelView>& f) {
  f.inject("_dataManager", &TutorialPanelView::_dataManager);
  f.inject("_tutorialContainer", &TutorialPanelView::_tutorialContainer);
  f.inject("_uiManager", &TutorialPanelView::_uiManager);
  f.field("tutorialObj", &TutorialPanelView::tutorialObj);
  f.field("maskObj", &TutorialPanelView::maskObj);
  f.field("maskBackground", &TutorialPanelView::maskBackground);
  f.field("tutorialText", &TutorialPanelView::tutorialText);
  f.field("pathTutorial", &TutorialPanelView::pathTutorial);
  f.field("hand", &TutorialPanelView::hand);
  f.field("tutorialStepIndex", &TutorialPanelView::tutorialStepIndex);
  f.field("tutorialStep", &TutorialPanelView::tutorialStep);
  f.field("tutorialClasses", &TutorialPanelView::tutorialClasses);
  f.field("currentLevel", &TutorialPanelView::currentLevel);
  f.field("tutorialItem", &TutorialPanelView::tutorialItem);
  f.field("tutorialLevelIndex", &TutorialPanelView::tutorialLevelIndex);
}

// OnDisable removes the same three receiver and method pairs, so a subscription added here needs
// its twin there. Win and lose share one handler because either one ends the counting of reports.
void TutorialPanelView::OnEnable() {
  EventManager::ProgressTutorial.Add(*this, &TutorialPanelView::OnProgressReported);
  EventManager::SetWin.Add(*this, &TutorialPanelView::OnLevelOver);
  EventManager::SetLose.Add(*this, &TutorialPanelView::OnLevelOver);
}

void TutorialPanelView::OnDisable() {
  EventManager::ProgressTutorial.Remove(*this, &TutorialPanelView::OnProgressReported);
  EventManager::SetWin.Remove(*this, &TutorialPanelView::OnLevelOver);
  EventManager::SetLose.Remove(*this, &TutorialPanelView::OnLevelOver);
}

void TutorialPanelView::Start() {
  currentLevel = _dataManager ? _dataManager->GetCurrentLevelSO() : nullptr;
  FindLevelTutorial();
  CollectTargets();
  // Scheduled ahead of the early return below, because a level without a tutorial relies on this
  // call to hide the panel. The string must match the name registered in Methods.
  Invoke("SetTutorialStep", kFirstStepDelay);
  if (tutorialLevelIndex < 0) return;
  if (tutorialItem.isBackgroundOff) {
    if (maskBackground) maskBackground->SetActive(false);
    gw::Debug::Log("Test");
  }
  if (tutorialItem.isPathTutorial) {
    gw::Debug::Log("Test");
    if (hand) hand->SetActive(false);
    if (pathTutorial) pathTutorial->SetActive(true);
    StartCoroutine(Delay());
  }
}

void TutorialPanelView::LateUpdate() {
  // The camera may pan during a step: the hand stays over its target.
  if (playing_) PlacePointer();
}

void TutorialPanelView::FindLevelTutorial() {
  tutorialLevelIndex = -1;
  if (!_tutorialContainer || !currentLevel) return;
  const std::vector<TutorialItem>& items = _tutorialContainer->tutorialItems;
  // The first match by object identity wins, so a second item for the same level is not reached.
  // An item at index 2 takes its targets from the third child of the targets object.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].tutorialLevel.get() != currentLevel.get()) continue;
    tutorialItem = items[i];
    tutorialLevelIndex = static_cast<int>(i);
    return;
  }
}

void TutorialPanelView::CollectTargets() {
  // Cleared first, so that without the targets object the list is empty and CurrentTarget gives
  // null. Child order is the link to the authored data: the outer order is the tutorial index, the
  // inner order the step index.
  tutorialClasses.clear();
  const gw::GameObject* targets = gw::GameObject::Find(kTargetsObjectName);
  if (!targets) return;
  for (const gw::Transform* tutorial : targets->transform().children()) {
    TutorialClass& steps = tutorialClasses.emplace_back();
    for (gw::Transform* target : tutorial->children()) steps.tutorialTargets.emplace_back(target);
  }
}

void TutorialPanelView::SetTutorialStep() {
  if (tutorialLevelIndex < 0) {
    StopPlaying();  // a level without a tutorial: nothing to say
    return;
  }
  if (!_dataManager) return StopWithWarning("The tutorial panel has no data manager");
  if (_dataManager->IsTutorialCompleted(tutorialLevelIndex)) {
    StopPlaying();
    return;
  }
  const std::string tutorialName = "tutorial " + std::to_string(tutorialLevelIndex);
  const auto step = static_cast<size_t>(tutorialStepIndex);
  // The sign is tested first because a step of -1 turns into a huge size_t; the second test then
  // bounds the index used on the texts below.
  if (tutorialStepIndex < 0 || step >= tutorialItem.tutorialTexts.size())
    return StopWithWarning("The " + tutorialName + " has no text for step " +
                           std::to_string(tutorialStepIndex));
  if (!CurrentTarget())
    return StopWithWarning(std::string("The ") + tutorialName + " has no target for step " +
                           std::to_string(tutorialStepIndex) + " under \"" + kTargetsObjectName + "\"");
  // From here LateUpdate places the pointer each frame, so a placement skipped now, while the
  // panel is still scaling in, is made up later.
  playing_ = true;
  PlacePointer();
  if (tutorialText) tutorialText->SetText(tutorialItem.tutorialTexts[step]);
}

// Relies on the scheduled SetTutorialStep having set playing_ at 0.01 s, long before this wait
// ends. It moves the index but leaves tutorialStep alone, so the next report is still compared
// with the last accepted one.
gw::Routine TutorialPanelView::Delay() {
  co_await gw::WaitForSeconds{kPathDemonstrationSeconds};
  if (!playing_) co_return;  // finished, or hidden with a warning, during the demonstration
  if (tutorialObj) tutorialObj->gameObject().SetActive(true);
  if (pathTutorial) pathTutorial->SetActive(false);
  if (hand) hand->SetActive(true);
  // A player who got ahead during the demonstration is not moved past the last step.
  if (tutorialStepIndex + 1 < static_cast<int>(tutorialItem.tutorialTexts.size())) IncreaseTutorialIndex();
  SetTutorialStep();
}

// Only the last accepted step is compared, so SelectCar counts again after ActivateLight. The
// playing_ and levelOver_ checks sit in OnProgressReported, and a direct caller bypasses them.
void TutorialPanelView::ProgressTutorial(TutorialSteps _tutorialStep) {
  gw::Debug::Log("progerssing tutor");
  if (_tutorialStep == tutorialStep) return;
  IncreaseTutorialIndex();
  tutorialStep = _tutorialStep;
  // With three texts the valid indices are 0 to 2; a report accepted at index 2 makes it 3, which
  // equals the size and finishes the tutorial.
  if (tutorialStepIndex != static_cast<int>(tutorialItem.tutorialTexts.size())) {
    SetTutorialStep();
    return;
  }
  playing_ = false;
  if (_dataManager) _dataManager->CompleteTutorial(tutorialLevelIndex);
  // Opening the game panel hides every view, this one included.
  auto* gamePanel = _uiManager ? _uiManager->FindViewOfClass(UIManager::kGamePanelClass) : nullptr;
  if (!gamePanel) return Hide();
  _uiManager->ChangeViewStatus(gamePanel, true);
}

gw::Transform* TutorialPanelView::CurrentTarget() {
  if (tutorialLevelIndex < 0 || tutorialLevelIndex >= static_cast<int>(tutorialClasses.size()))
    return nullptr;
  const std::vector<gw::Ref<gw::Transform>>& targets =
      tutorialClasses[static_cast<size_t>(tutorialLevelIndex)].tutorialTargets;
  if (tutorialStepIndex < 0 || tutorialStepIndex >= static_cast<int>(targets.size())) return nullptr;
  return targets[static_cast<size_t>(tutorialStepIndex)].get();
}

void TutorialPanelView::PlacePointer() {
  gw::Transform* target = CurrentTarget();
  const gw::Camera* camera = gw::Camera::main();
  if (!target || !tutorialObj || !camera) return;
  const gw::Transform* parent = tutorialObj->parent();
  if (parent && parent->lossyScale().x < kSmallestPanelScale) return;
  const gw::Vector3 screen = camera->WorldToScreenPoint(target->position());
  if (screen.z <= 0.f) return;  // behind the camera
  // Under an overlay canvas, world positions are pixels from the bottom-left corner.
  tutorialObj->SetPosition({screen.x, screen.y, tutorialObj->position().z});
}

void TutorialPanelView::StopWithWarning(const std::string& reason) {
  gw::Debug::LogWarning(reason + "; the tutorial panel hides");
  StopPlaying();
}

void TutorialPanelView::StopPlaying() {
  // Hide may only start a transition and leave the object active, so this flag is what stops the
  // pointer updates and further reports.
  playing_ = false;
  Hide();
}

void TutorialPanelView::OnProgressReported(TutorialSteps step) {
  if (!playing_ || levelOver_) return;
  ProgressTutorial(step);
}
