// The bridge from the platform's raw events to the frame's input state. The window app (or a script, or
// a test) pushes events at any time; at the start of each frame OnFrameInput applies, in order, the
// events queued since the previous frame. Nothing is lost when events come faster than frames: when an
// event would undo a change already made this frame (a press and its release, two presses of one key,
// a finger that begins and ends), it and every event after it wait for the next frame. So two taps
// pushed in one frame are seen as two presses on separate frames, each at its own position.
#pragma once

#include <deque>

#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/scene/EngineSystem.h"

namespace gw {

class InputFeed : public EngineSystem {
 public:
  // Feeds the shared state Input reads, starting from nothing pressed.
  InputFeed();
  // For tests of the feed itself.
  explicit InputFeed(InputState& state);
  ~InputFeed() override;
  InputFeed(const InputFeed&) = delete;
  InputFeed& operator=(const InputFeed&) = delete;

  void PushMouseButton(int button, bool down);
  void PushPointer(Vector2 pixelsBottomLeft);
  void PushKey(KeyCode key, bool down);
  void PushTouch(int fingerId, TouchPhase phase, Vector2 pixelsBottomLeft);
  // A left click at a point: the next frame presses there, the frame after releases.
  void Tap(Vector2 pixelsBottomLeft);
  // Drops every queued event.
  void Clear() { queue_.clear(); }
  bool HasPendingEvents() const { return !queue_.empty(); }

  void OnFrameInput() override;

 private:
  enum class EventKind { MouseButton, Pointer, Key, Touch, FrameBreak };
  struct Event {
    EventKind kind;
    int index = 0;  // button, key or finger id
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
  };

  bool Apply(const Event& event);

  InputState& state_;
  std::deque<Event> queue_;
};

}  // namespace gw
