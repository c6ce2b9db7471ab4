// Turns the player's drag into a vector each frame for the camera pan: from touches on phones, from the left
// mouse button elsewhere, from the arrow and WASD keys when nothing is pressed, or from the on-screen
// joystick. A drag starts only with a press that is not over the user interface; its vector is the offset
// from where it started, in screen widths times `dirMultiplier`, and `deltaDir` is its change since the
// previous frame. Runs before the behaviours that read it.
#pragma once

#include <limits>
#include <span>

#include "flow/camera/Joystick.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

enum class InputType { Touch = 0, Joystick = 1 };

template <>
struct gw::EnumNames<InputType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "Touch"}, {1, "Joystick"}};
    return kNames;
  }
};

class InputSystem : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  static constexpr int NO_TOUCH = -1;
  static constexpr int kExecutionOrder = -100;  // after the joystick, before its readers

  gw::Ref<Joystick> joystick;
  gw::Vector2 dir;
  gw::Vector2 deltaDir;
  bool isTouchDown = false;
  bool isTouchUp = false;
  bool isTouching = false;
  bool isPointerOverUI = false;
  InputType inputType = InputType::Touch;
  float dirMaxMagnitude = std::numeric_limits<float>::infinity();
  float dirMultiplier = 10.f;
  gw::Vector2 dirOld;
  int touchId = NO_TOUCH;
  gw::Vector2 joystickCenterPos;
  bool touchControls = false;  // phones: fingers; elsewhere: the mouse

  static void Fields(gw::FieldList<InputSystem>& f);
  int ExecutionOrder() const override { return kExecutionOrder; }

  // True on phone builds, where fingers drive the drag.
  static bool IsPhonePlatform();

  // Screen position (pixels, origin bottom-left) of the touch with that finger id, the mouse position
  // without touch controls, or `joystickCenterPos` when no touch has that id.
  gw::Vector2 GetTouchPos(int id) const;
  gw::Vector2 GetTouchPos() const { return GetTouchPos(touchId); }
  // Whether that pointer (on phones) or the mouse pointer is over the user interface; kept in
  // `isPointerOverUI`.
  bool IsPointerOverUIObject(int id);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateTouchDrag();
  void UpdateJoystickDrag();
  void TrackFingers();
  // False when the press ended this frame, so the drag vector falls back to the keys.
  bool TrackMouse();
  gw::Vector2 KeyboardDir() const;
};
