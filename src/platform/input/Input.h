// What the player is pressing, as of the current frame: mouse buttons, the pointer, touches (the mouse's
// left button is touch 0), keys and the keyboard axes. The state changes only at the start of a frame,
// when the InputFeed applies the events gathered since the previous one, so every behaviour of a frame
// sees the same answers.
#pragma once

#include <span>
#include <string_view>

#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

namespace gw {

class Input {
 public:
  // Buttons 0 (left), 1 (right), 2 (middle), 3 and 4; other indices are a std::out_of_range.
  static bool GetMouseButtonDown(int button) { return state_.ButtonDown(button); }
  static bool GetMouseButton(int button) { return state_.ButtonHeld(button); }
  static bool GetMouseButtonUp(int button) { return state_.ButtonUp(button); }
  // Pixels, origin bottom-left, y up, z = 0.
  static Vector3 mousePosition() { return Vector3::FromVector2(state_.pointer()); }

  static int touchCount() { return state_.touchCount(); }
  // Index 0..touchCount()-1 (not the finger id); other indices are a std::out_of_range.
  static Touch GetTouch(int index) { return state_.touch(index); }
  static std::span<const Touch> touches() { return state_.touches(); }

  static bool GetKeyDown(KeyCode key) { return state_.KeyDown(key); }
  static bool GetKey(KeyCode key) { return state_.KeyHeld(key); }
  static bool GetKeyUp(KeyCode key) { return state_.KeyUp(key); }
  static bool anyKey() { return state_.AnyKeyHeld(); }
  // Keys that went down this frame, in the order they were pressed.
  static std::span<const KeyCode> keysDown() { return state_.keysDown(); }

  // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W): -1, 0 or 1, with no
  // smoothing. Other names are a std::invalid_argument.
  static float GetAxis(std::string_view axisName) { return state_.Axis(axisName); }
  static float GetAxisRaw(std::string_view axisName) { return state_.Axis(axisName); }

  // The state the frame reads; the InputFeed writes it.
  static InputState& state() { return state_; }

 private:
  static inline InputState state_{};
};

}  // namespace gw
