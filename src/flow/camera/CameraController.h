// The play camera rig. On creation it looks up the level being played and, when the rig is set to open with
// a camera move and the level has no unfinished tutorial, raises the start camera over the play camera. On
// its first frame it places the rig where the level says (position, Euler angles), gives both virtual
// cameras the level's orthographic size, then, at the end of that frame, fits the view to the level (its
// cars, lights and obstacles inside the part of the screen below the top bar, for the screen's shape) and
// hands the view back to the play camera, which the camera brain blends to from the start view. A resized
// window gets a new fit. Every frame after that the player's drag pans the rig along the world z axis
// between two limits; two fingers on the screen hold it still.
#pragma once

#include <limits>

#include "flow/camera/InputSystem.h"
#include "flow/camera/LevelFraming.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

struct TutorialItem;

class DataManager;
class TutorialContainer;
namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder
namespace gw {
class Canvas;
class VirtualCamera;
}  // namespace gw

class CameraController : public gw::Behaviour {
 public:
  static constexpr int kPlayPriority = 10;
  static constexpr int kRaisedStartPriority = 11;
  static constexpr int kLoweredStartPriority = 0;

  gw::Ref<InputSystem> _inputSystem;
  gw::Ref<DataManager> dataManager;
  gw::Ref<TutorialContainer> tutorialContainer;
  gw::Ref<Vellmark::LevelBuilder::Level> level;  // taken on creation, not authored
  float movementSpeed = 1.f;                     // a pan step lasts this many frames' time
  gw::Vector3 moveVector;                        // this frame's drag change, on the ground plane
  float minZValue = std::numeric_limits<float>::lowest();
  float maxZValue = std::numeric_limits<float>::max();
  bool disableControl = false;
  float targetY = 0.f;  // kept for authors; nothing reads it
  bool isCameraTransaction = false;
  gw::Ref<gw::VirtualCamera> startCamera;
  gw::Ref<gw::VirtualCamera> playCamera;
  // The framing: the screen canvas whose units measure the top bar's height and the margin, and the
  // smallest and largest orthographic sizes a fit may choose.
  gw::Ref<gw::Canvas> canvas;
  float topInset = 0.f;
  float safeMargin = 0.f;
  float minFitSize = 1.f;
  float maxFitSize = 100.f;
  // The start camera's size as a share of the play camera's: below 1 the opening move pulls back from a
  // closer view of the level, never showing more than the play view does.
  float startZoom = 1.f;

  static void Fields(gw::FieldList<CameraController>& f);

  // One pan step: tweens the rig's world z towards its current z minus the drag, within the limits.
  void Movement();
  // The part of the screen the level is fitted into, as the screen is now.
  LevelFraming::SafeArea SafeArea() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  const TutorialItem* LevelTutorial() const;
  void PlaceForLevel();
  void SetLensSizes(float playSize);
  // Fits the view to the built level; false while there is no level content to fit to.
  bool FitToLevel();
  static void SetPriority(const gw::Ref<gw::VirtualCamera>& camera, int priority);
  // Lets the camera brain take the raised start camera now, before the first frame's hand-over.
  static void ShowStartView();

  bool startRaised_ = false;
  bool openingDone_ = false;
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
  gw::Tween pan_;
};
