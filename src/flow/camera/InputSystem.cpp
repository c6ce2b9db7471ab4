/*
 * Keeps one tracked pointer in `touchId` and turns its distance from `joystickCenterPos` into
 * `dir` once a frame. Update picks the source: the joystick's axes, or a finger or mouse press,
 * with the keys filling in while no pointer is tracked. Both paths save the last vector in
 * `dirOld` first, so that `deltaDir` can be the change between frames. Awake sets `touchControls`,
 * which decides whether fingers or the mouse are read.
 */
#include "flow/camera/InputSystem.h"

#include <cmath>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiEventSystem.h"

namespace {
constexpr float kJoystickDeadSqr = 1e-10f;
}  // namespace

void InputSystem::Fields(gw::FieldList<InputSystem>& f) {
  f.field("joystick", &InputSystem::joystick);
  f.field("inputType", &InputSystem::inputType);
  f.field("dirMaxMagnitude", &InputSystem::dirMaxMagnitude);
  f.field("dirMultiplier", &InputSystem::dirMultiplier);
}

bool InputSystem::IsPhonePlatform() {
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
  return true;
#else
  return false;
#endif
}

void InputSystem::Awake() {
  touchId = NO_TOUCH;
  touchControls = IsPhonePlatform();
}

void InputSystem::Update() {
  if (inputType == InputType::Joystick) {
    UpdateJoystickDrag();
  } else {
    UpdateTouchDrag();
  }
}

void InputSystem::UpdateTouchDrag() {
  dirOld = dir;
  // Taken before tracking changes `touchId`, since comparing the two gives the down and up flags.
  // A press that starts and ends within one frame raises neither.
  const int previousTouchId = touchId;
  bool tracking = true;
  if (touchControls) {
    TrackFingers();
  } else {
    tracking = TrackMouse();
  }
  if (tracking && touchId != NO_TOUCH) {
    // Dividing by the screen width makes the drag independent of resolution: with a multiplier of
    // 10 and a width of 1000 pixels, a drag of 100 pixels has length 1.
    dir = (GetTouchPos(touchId) - joystickCenterPos) *
          (dirMultiplier / static_cast<float>(gw::Screen::width()));
    if (dir.magnitude() > dirMaxMagnitude) dir = dir.normalized() * dirMaxMagnitude;
    deltaDir = dir - dirOld;
  } else {
    dir = KeyboardDir();
    // Held keys set `dir` but report no change, so a reader of `deltaDir` does not see them.
    deltaDir = gw::Vector2::zero();
  }
  isTouchDown = previousTouchId == NO_TOUCH && touchId != NO_TOUCH;
  isTouchUp = previousTouchId != NO_TOUCH && touchId == NO_TOUCH;
  isTouching = touchId != NO_TOUCH;
}

// Any finger that lifts ends the drag, whichever finger started it.
void InputSystem::TrackFingers() {
  for (const gw::Touch& touch : gw::Input::touches()) {
    if (touch.phase == gw::TouchPhase::Began && touchId == NO_TOUCH &&
        !IsPointerOverUIObject(touch.fingerId)) {
      touchId = touch.fingerId;
      joystickCenterPos = touch.position;
    }
    if (touch.phase == gw::TouchPhase::Ended || touch.phase == gw::TouchPhase::Canceled) touchId = NO_TOUCH;
  }
}

bool InputSystem::TrackMouse() {
  if (gw::Input::GetMouseButtonDown(0) && !IsPointerOverUIObject(0)) {
    touchId = 0;
    joystickCenterPos = GetTouchPos(0);
  }
  if (!gw::Input::GetMouseButtonUp(0)) return true;
  touchId = NO_TOUCH;
  return false;
}

// The arrows and WASD push with the full drag length; with no length limit, with length 1.
gw::Vector2 InputSystem::KeyboardDir() const {
  const gw::Vector2 axes{gw::Input::GetAxis("Horizontal"), gw::Input::GetAxis("Vertical")};
  if (axes.x == 0.f && axes.y == 0.f) return gw::Vector2::zero();
  // An infinite limit would turn a zero axis into NaN when multiplied. Normalizing first keeps
  // diagonals no longer than straight pushes.
  const float length = std::isfinite(dirMaxMagnitude) ? dirMaxMagnitude : 1.f;
  return axes.normalized() * length;
}

void InputSystem::UpdateJoystickDrag() {
  dirOld = dir;
  dir = joystick ? gw::Vector2{joystick->Horizontal(), joystick->Vertical()} : gw::Vector2::zero();
  deltaDir = dir - dirOld;
  isTouching = dir.sqrMagnitude() >= kJoystickDeadSqr;
}

gw::Vector2 InputSystem::GetTouchPos(int id) const {
  if (!touchControls) {
    const gw::Vector3 mouse = gw::Input::mousePosition();
    return {mouse.x, mouse.y};
  }
  for (const gw::Touch& touch : gw::Input::touches()) {
    if (touch.fingerId == id) return touch.position;
  }
  // A finger missing from this frame's list counts as being at the start point, which gives a zero
  // offset instead of a jump.
  return joystickCenterPos;
}

bool InputSystem::IsPointerOverUIObject(int id) {
  isPointerOverUI =
      (touchControls && gw::UiEventSystem::IsPointerOverUI(id)) || gw::UiEventSystem::IsPointerOverUI();
  return isPointerOverUI;
}
