/*
 * Queues raw events as they are pushed and replays them into an InputState once per frame. Buttons
 * and finger ids are checked on the push, so a bad one throws at the caller and not in the middle
 * of a frame. OnFrameInput takes events from the front until the state refuses one or a frame
 * break stops it; the rest stay queued in order.
 */
#include "platform/input/InputFeed.h"

#include <stdexcept>
#include <string>

#include "platform/input/Input.h"

namespace gw {

InputFeed::InputFeed() : InputFeed(Input::state()) {}

InputFeed::InputFeed(InputState& state) : state_(state) {
  state_.Reset();
}

InputFeed::~InputFeed() {
  state_.Reset();
}

void InputFeed::PushMouseButton(int button, bool down) {
  if (button < 0 || button >= InputState::kMouseButtonCount) {
    throw std::out_of_range("mouse button " + std::to_string(button) + " is out of range (0 to 4)");
  }
  queue_.push_back({EventKind::MouseButton, button, down, TouchPhase::Began, {}});
}

void InputFeed::PushPointer(Vector2 pixelsBottomLeft) {
  queue_.push_back({EventKind::Pointer, 0, false, TouchPhase::Began, pixelsBottomLeft});
}

void InputFeed::PushKey(KeyCode key, bool down) {
  // None would set slot 0 of the key bits and make AnyKeyHeld true.
  if (key == KeyCode::None || static_cast<int>(key) >= kKeyCodeCount) return;
  queue_.push_back({EventKind::Key, static_cast<int>(key), down, TouchPhase::Began, {}});
}

void InputFeed::PushTouch(int fingerId, TouchPhase phase, Vector2 pixelsBottomLeft) {
  if (fingerId <= 0) {
    throw std::invalid_argument("finger id " + std::to_string(fingerId) +
                                " is not a screen touch: 0 is the mouse, fingers count from 1");
  }
  queue_.push_back({EventKind::Touch, fingerId, false, phase, pixelsBottomLeft});
}

void InputFeed::Tap(Vector2 pixelsBottomLeft) {
  // The pointer goes first because the press starts touch 0 at the current pointer.
  PushPointer(pixelsBottomLeft);
  PushMouseButton(0, true);
  queue_.push_back({EventKind::FrameBreak, 0, false, TouchPhase::Began, {}});
  PushMouseButton(0, false);
}

void InputFeed::OnFrameInput() {
  state_.BeginFrame();
  bool applied = false;
  while (!queue_.empty()) {
    const Event& event = queue_.front();
    if (event.kind == EventKind::FrameBreak) {
      queue_.pop_front();
      // A break ends the frame only if an event was applied before it. Two queued taps take four
      // frames: move and press, release, move and press, release.
      if (applied) return;
      continue;
    }
    // A refused event stays at the front and is tried again once the next BeginFrame has cleared
    // the marks that blocked it.
    if (!Apply(event)) return;
    queue_.pop_front();
    applied = true;
  }
}

bool InputFeed::Apply(const Event& event) {
  switch (event.kind) {
    case EventKind::MouseButton:
      return state_.SetButton(event.index, event.down);
    case EventKind::Pointer:
      return state_.SetPointer(event.position);
    case EventKind::Key:
      return state_.SetKey(static_cast<KeyCode>(event.index), event.down);
    case EventKind::Touch:
      return state_.SetTouch(event.index, event.phase, event.position);
    case EventKind::FrameBreak:
      return false;
  }
  return true;
}

}  // namespace gw
