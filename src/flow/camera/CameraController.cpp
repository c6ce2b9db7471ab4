/*
 * Frames the level, plays the opening move between two virtual cameras and lets the player pan the
 * rig along z. Awake picks the level and decides whether the start camera is raised, Start applies
 * the level's stored pose, and LateUpdate replaces its position and lens sizes with a fit to the
 * real content, once per screen size. The first such pass also hands over from the start camera to
 * the play camera. Panning runs from Update through a short tween that each new step replaces.
 */
#include "flow/camera/CameraController.h"

#include "flow/data/DataManager.h"
#include "flow/data/Level.h"
#include "flow/data/TutorialContainer.h"
#include "flow/level/EnvironmentGenerator.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"

void CameraController::Fields(gw::FieldList<CameraController>& f) {
  f.inject("_inputSystem", &CameraController::_inputSystem);
  f.inject("dataManager", &CameraController::dataManager);
  f.inject("tutorialContainer", &CameraController::tutorialContainer);
  f.field("movementSpeed", &CameraController::movementSpeed);
  f.field("minZValue", &CameraController::minZValue);
  f.field("maxZValue", &CameraController::maxZValue);
  f.field("disableControl", &CameraController::disableControl);
  f.field("targetY", &CameraController::targetY);
  f.field("isCameraTransaction", &CameraController::isCameraTransaction);
  f.field("startCamera", &CameraController::startCamera);
  f.field("playCamera", &CameraController::playCamera);
  f.field("canvas", &CameraController::canvas);
  f.field("topInset", &CameraController::topInset);
  f.field("safeMargin", &CameraController::safeMargin);
  f.field("minFitSize", &CameraController::minFitSize);
  f.field("maxFitSize", &CameraController::maxFitSize);
  f.field("startZoom", &CameraController::startZoom);
}

void CameraController::Awake() {
  // Without a data manager level stays null, which turns both PlaceForLevel and FitToLevel into
  // no-ops.
  if (!dataManager) {
    gw::Debug::LogWarning("CameraController on '" + name() +
                          "' has no data manager; the camera keeps its place");
  } else {
    dataManager->EnsureLoaded();
    level = dataManager->GetCurrentLevelSO();
  }
  const TutorialItem* tutorial = LevelTutorial();
  // An unfinished tutorial on this level suppresses the opening move; a finished one, or none at
  // all, lets it play.
  if (!isCameraTransaction || (tutorial && !tutorial->isCompleted)) return;
  SetPriority(playCamera, kPlayPriority);
  SetPriority(startCamera, kRaisedStartPriority);
  startRaised_ = true;
}

void CameraController::Start() {
  PlaceForLevel();
}

void CameraController::Update() {
  if (disableControl || !_inputSystem) return;
  moveVector = {_inputSystem->deltaDir.x, 0.f, _inputSystem->deltaDir.y};
  Movement();
}

// The cars take their places in the level's first frame, and a resized window needs a new fit.
// The opening move starts here, from the fitted start view, ahead of the brain's update this frame (the
// rig comes before the camera in the scene).
void CameraController::LateUpdate() {
  if (fittedWidth_ == gw::Screen::width() && fittedHeight_ == gw::Screen::height()) return;
  FitToLevel();
  fittedWidth_ = gw::Screen::width();  // a scene without a level tries once per screen size
  fittedHeight_ = gw::Screen::height();
  if (openingDone_) return;
  openingDone_ = true;
  if (startRaised_) ShowStartView();
  SetPriority(playCamera, kPlayPriority);
  SetPriority(startCamera, kLoweredStartPriority);
}

// A new step replaces the one before, as the newest pan tween is the one that decides the position.
void CameraController::Movement() {
  if (gw::Input::touchCount() == 2) return;
  gw::Transform& rig = transform();
  const float z = rig.position().z;
  // The drag is subtracted, so the rig moves against it. At z = 5 with limits 0 and 10, a drag of
  // 2 targets 3, and a drag of 7 would give -2 and is held at 0.
  const float targetZ = gw::Mathf::Clamp(z - moveVector.z, minZValue, maxZValue);
  // Killed before the early return, so a frame without drag also stops the previous step instead
  // of letting it run on.
  pan_.Kill();
  if (targetZ == z) return;
  // movementSpeed scales the duration, not the velocity: a 0.02 s frame with a value of 5 gives a
  // 0.1 s tween, so larger values pan more slowly.
  pan_ = gw::DOMoveZ(rig, targetZ, gw::Time::deltaTime() * movementSpeed).SetEase(gw::Ease::Linear);
}

// Returns the first entry for this very level object, or null when the level, the container or a
// match is absent. The pointer refers into the container, so don't keep it across changes to the
// list.
const TutorialItem* CameraController::LevelTutorial() const {
  if (!level || !tutorialContainer) return nullptr;
  for (const TutorialItem& item : tutorialContainer->tutorialItems) {
    if (item.tutorialLevel.get() == level.get()) return &item;
  }
  return nullptr;
}

// The rotation set here is final, since fitting changes only position and lens sizes. The rest
// stays in effect whenever FitToLevel returns false.
void CameraController::PlaceForLevel() {
  if (!level) return;
  transform().SetPosition(level->cameraPosition);
  transform().SetEulerAngles(level->cameraRotation);
  SetLensSizes(level->cameraDistance);
}

// Both cameras scale together: a play size of 10 with startZoom 1.5 gives the start camera 15, a
// wider view.
void CameraController::SetLensSizes(float playSize) {
  if (playCamera) playCamera->orthographicSize = playSize;
  if (startCamera) startCamera->orthographicSize = playSize * startZoom;
}

LevelFraming::SafeArea CameraController::SafeArea() const {
  // Converts the insets from canvas units to pixels: a topInset of 100 at scale 2 becomes 200.
  // Without a canvas they count as pixels already.
  const float scale = canvas ? canvas->currentScaleFactor() : 1.f;
  return LevelFraming::SafeAreaFor(gw::Screen::width(), gw::Screen::height(), topInset * scale,
                                   safeMargin * scale);
}

// Returns false before touching the rig when there is no level, generator or environment.
bool CameraController::FitToLevel() {
  if (!level) return false;
  const auto* generator = gw::FindObjectOfType<EnvironmentGenerator>();
  const gw::GameObject* content = generator ? generator->environment() : nullptr;
  if (!content) return false;
  const std::vector<gw::Vector3> points = LevelFraming::ContentPoints(*content);
  // Both sides are cast because integer division would turn 1080 / 1920 into 0.
  const float aspect = static_cast<float>(gw::Screen::width()) / static_cast<float>(gw::Screen::height());
  const LevelFraming::View view =
      LevelFraming::Fit(points, gw::Quaternion::Euler(level->cameraRotation), level->cameraPosition,
                        level->cameraDistance, aspect, SafeArea(), minFitSize, maxFitSize);
  transform().SetPosition(view.position);
  SetLensSizes(view.orthographicSize);
  return true;
}

void CameraController::SetPriority(const gw::Ref<gw::VirtualCamera>& camera, int priority) {
  if (camera) camera->priority = priority;
}

// The zero-time update makes the brain take up the start view without advancing time. It has to
// come before LateUpdate changes the priorities, while the start camera is still raised.
void CameraController::ShowStartView() {
  if (auto* brain = gw::FindObjectOfType<gw::CameraBrain>()) brain->UpdateBrain(0.f);
}
