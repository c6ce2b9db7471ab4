/*
 * Holds buttons, keys, the pointer and touches for one frame and decides which changes still fit
 * into it. BeginFrame must run first in a frame, as the setters judge a change by the marks made
 * since then. A setter returns true when it made the change and also when there was nothing to do;
 * false asks the caller to try again in a later frame. Mouse button 0 is mirrored as finger 0, so
 * SetButton and SetPointer edit the touch list too.
 */
#include "platform/input/InputState.h"

#include <stdexcept>
#include <string>

namespace gw {

namespace {

constexpr int kMouseFinger = 0;

bool HasEnded(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// A touch that began or ended in this frame must keep that phase for the whole frame.
bool ChangedThisFrame(const Touch& touch) {
  return touch.phase == TouchPhase::Began || HasEnded(touch);
}

}  // namespace

InputState::InputState() {
  // One slot above the finger limit: 10 fingers and the mouse make 11.
  touches_.reserve(kMaxTouches + 1);
  keysDownList_.reserve(16);
}

Touch InputState::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("touch index " + std::to_string(index) + " is out of range");
  }
  return touches_[static_cast<size_t>(index)];
}

float InputState::Axis(std::string_view axisName) const {
  // Two keys for one direction count once, and opposite directions cancel: D with LeftArrow gives
  // 1 - 1 = 0.
  auto held = [this](KeyCode a, KeyCode b) { return KeyHeld(a) || KeyHeld(b) ? 1.f : 0.f; };
  if (axisName == "Horizontal") {
    return held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A);
  }
  if (axisName == "Vertical") {
    return held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S);
  }
  throw std::invalid_argument("Input axis " + std::string(axisName) + " is not set up");
}

void InputState::BeginFrame() {
  for (Button& b : buttons_) b.down = b.up = false;
  buttonChanged_ = false;
  keyDown_.reset();
  keyUp_.reset();
  keysDownList_.clear();
  // Ended touches must go before the loop below, which would turn them back into stationary ones.
  std::erase_if(touches_, HasEnded);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
}

bool InputState::SetButton(int button, bool down) {
  Button& b = buttons_[CheckedButton(button)];
  if (b.held == down) return true;
  // Down and up marks never share a frame, so a release right after its press has to wait.
  if (b.down || b.up) return false;
  b.held = down;
  (down ? b.down : b.up) = true;
  buttonChanged_ = true;
  if (button == 0) MouseTouchFollowsButton(down);
  return true;
}

bool InputState::SetPointer(Vector2 position) {
  // A press or release this frame reports where it happened; later movement waits a frame.
  if (buttonChanged_) return false;
  pointer_ = position;
  // A mouse touch that began or ended this frame has set buttonChanged_, so the move cannot
  // overwrite either phase here.
  if (Touch* mouse = FindTouch(kMouseFinger)) MoveTouch(*mouse, position);
  return true;
}

bool InputState::SetKey(KeyCode key, bool down) {
  const size_t i = KeyIndex(key);
  if (keyHeld_[i] == down) return true;
  if (keyDown_[i] || keyUp_[i]) return false;
  keyHeld_[i] = down;
  if (down) {
    keyDown_[i] = true;
    keysDownList_.push_back(key);
  } else {
    keyUp_[i] = true;
  }
  return true;
}

bool InputState::SetTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (phase == TouchPhase::Stationary) return true;
  Touch* touch = FindTouch(fingerId);
  // Several moves in a frame add up, but nothing may follow a beginning or an end until the next
  // frame.
  if (touch && ChangedThisFrame(*touch)) return false;
  const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  if (!touch) {
    // An end without a beginning has nothing to end; touches beyond the limit are dropped.
    if (!ending && touchCount() < kMaxTouches) {
      touches_.push_back(Touch{fingerId, position, Vector2::zero(), TouchPhase::Began});
    }
    return true;
  }
  // The move may set the phase to Moved, so an ending phase is written after it. A Began for a
  // finger already present counts as a move.
  MoveTouch(*touch, position);
  if (ending) touch->phase = phase;
  return true;
}

void InputState::Reset() {
  buttons_ = {};
  buttonChanged_ = false;
  pointer_ = Vector2::zero();
  keyDown_.reset();
  keyHeld_.reset();
  keyUp_.reset();
  keysDownList_.clear();
  touches_.clear();
}

int InputState::CheckedButton(int button) {
  if (button < 0 || button >= kMouseButtonCount) {
    throw std::out_of_range("mouse button " + std::to_string(button) + " is out of range (0 to 4)");
  }
  return button;
}

size_t InputState::KeyIndex(KeyCode key) {
  // Values past the last key share slot 0 with None.
  const auto index = static_cast<size_t>(key);
  return index < static_cast<size_t>(kKeyCodeCount) ? index : 0;
}

Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void InputState::MouseTouchFollowsButton(bool down) {
  Touch* mouse = FindTouch(kMouseFinger);
  if (!down) {
    if (mouse) mouse->phase = TouchPhase::Ended;
    return;
  }
  // The mouse comes first, as the primary pointer; the reserve keeps room for it beside full fingers.
  if (!mouse)
    touches_.insert(touches_.begin(), Touch{kMouseFinger, pointer_, Vector2::zero(), TouchPhase::Began});
}

void InputState::MoveTouch(Touch& touch, Vector2 position) {
  if (position == touch.position) return;
  // Adds up over the frame: x going from 0 to 3 to 5 gives a delta of 5.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  touch.phase = TouchPhase::Moved;
}

}  // namespace gw
