// Turns SDL's window events into pushes on the input feed, for the desktop app: keys by scancode (the
// key's place on the keyboard, so WASD works on any layout), mouse buttons and the pointer converted to
// pixels with the origin at the bottom-left. Screen-touch events are left alone: SDL already turns a
// finger on a touch screen into mouse events, which the game reads as touch 0.
#pragma once

#include "platform/input/InputFeed.h"
#include "platform/input/KeyCode.h"

union SDL_Event;

namespace gw {

// The key at an SDL scancode, KeyCode::None for keys the game has no name for.
KeyCode KeyCodeFromScancode(int sdlScancode);
// The game's number of an SDL mouse button (0 left, 1 right, 2 middle, 3 and 4 the extra buttons); -1
// for any other.
int MouseButtonFromSdl(int sdlButton);

class SdlInputBridge {
 public:
  explicit SdlInputBridge(InputFeed& feed) : feed_(feed) {}

  // Window size in SDL's window units and in drawable pixels (they differ on high-density screens), and
  // the game's viewport in drawable pixels when it is narrower than the window: pointer positions are
  // given from the viewport's corner, and a press on the bars beside it is dropped.
  void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight, int viewportLeft = 0,
                     int viewportWidth = -1);
  // Pushes what the event means for input; false for events input does not use.
  bool Handle(const SDL_Event& event);

 private:
  Vector2 ToPixels(int x, int y) const;
  bool InViewport(Vector2 pixels) const;

  InputFeed& feed_;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
  int pixelHeight_ = 960;
  int viewportLeft_ = 0;
  int viewportWidth_ = -1;  // the whole window
};

}  // namespace gw
