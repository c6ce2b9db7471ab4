// The input state of one frame and the rules that move it from frame to frame: a press is "down" for
// exactly one frame, then "held" until its release, which is "up" for one frame; a touch begins, moves
// or stands, ends, and is gone the frame after. Input reads one shared instance; InputFeed changes it.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace gw {

class InputState {
 public:
  static constexpr int kMouseButtonCount = 5;
  static constexpr int kMaxTouches = 10;

  InputState();

  // ---- queries ----
  bool ButtonDown(int button) const { return buttons_[CheckedButton(button)].down; }
  bool ButtonHeld(int button) const { return buttons_[CheckedButton(button)].held; }
  bool ButtonUp(int button) const { return buttons_[CheckedButton(button)].up; }
  Vector2 pointer() const { return pointer_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch touch(int index) const;
  std::span<const Touch> touches() const { return touches_; }
  bool KeyDown(KeyCode key) const { return keyDown_[KeyIndex(key)]; }
  bool KeyHeld(KeyCode key) const { return keyHeld_[KeyIndex(key)]; }
  bool KeyUp(KeyCode key) const { return keyUp_[KeyIndex(key)]; }
  bool AnyKeyHeld() const { return keyHeld_.any(); }
  std::span<const KeyCode> keysDown() const { return keysDownList_; }
  float Axis(std::string_view axisName) const;

  // ---- frame changes, used by InputFeed ----
  // Starts a frame: one-frame flags clear, ended touches go, the others become stationary.
  void BeginFrame();
  // Each returns false when the change cannot happen in this frame without losing one already made
  // (a second press or release of the same button, key or finger); the caller keeps it for a later frame.
  bool SetButton(int button, bool down);
  bool SetPointer(Vector2 position);
  bool SetKey(KeyCode key, bool down);
  bool SetTouch(int fingerId, TouchPhase phase, Vector2 position);
  // Back to nothing pressed, pointer at the origin.
  void Reset();

 private:
  struct Button {
    bool down = false;
    bool held = false;
    bool up = false;
  };

  static int CheckedButton(int button);
  static size_t KeyIndex(KeyCode key);
  Touch* FindTouch(int fingerId);
  void MouseTouchFollowsButton(bool down);
  void MoveTouch(Touch& touch, Vector2 position);

  std::array<Button, kMouseButtonCount> buttons_{};
  bool buttonChanged_ = false;  // some mouse button went down or up this frame
  Vector2 pointer_;
  std::bitset<kKeyCodeCount> keyDown_;
  std::bitset<kKeyCodeCount> keyHeld_;
  std::bitset<kKeyCodeCount> keyUp_;
  std::vector<KeyCode> keysDownList_;
  std::vector<Touch> touches_;  // a touch that began or ended this frame still has that phase
};

}  // namespace gw
