/*
 * Maps SDL key, mouse motion and mouse button events onto an InputFeed. Handle translates the
 * scancode or button number with the free functions, converts positions with ToPixels and pushes
 * the result. SetWindowSize supplies the scale and viewport for those conversions, so it has to be
 * called again when the window or its drawable size changes. Handle's result tells whether input
 * uses the event, not whether something was pushed.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace gw {

namespace {

// Counts on from the first key of a run; the enum must keep that run unbroken and in SDL's order.
KeyCode Offset(KeyCode first, int offset) {
  return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

// Scancodes outside the letter, digit, keypad-digit and function-key runs.
constexpr std::array<std::pair<SDL_Scancode, KeyCode>, 43> kSingles = {{
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
}};

}  // namespace

// SDL numbers mouse buttons from 1 (left, middle, right, x1, x2); the game from 0 (left, right, middle).
int MouseButtonFromSdl(int sdlButton) {
  // Subtracting one would not do: SDL has middle as 2 and right as 3, while the game has right as
  // 1 and middle as 2.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      // Handle tests for this value, because PushMouseButton throws on a negative button.
      return -1;
  }
}

KeyCode KeyCodeFromScancode(int sdlScancode) {
  if (sdlScancode >= SDL_SCANCODE_A && sdlScancode <= SDL_SCANCODE_Z) {
    return Offset(KeyCode::A, sdlScancode - SDL_SCANCODE_A);
  }
  // SDL orders the digit row 1..9 then 0, and the keypad digits the same way.
  if (sdlScancode >= SDL_SCANCODE_1 && sdlScancode <= SDL_SCANCODE_9) {
    // SDL_SCANCODE_3 lies 2 past SDL_SCANCODE_1, so it gives the key 2 past Alpha1, Alpha3.
    return Offset(KeyCode::Alpha1, sdlScancode - SDL_SCANCODE_1);
  }
  if (sdlScancode >= SDL_SCANCODE_KP_1 && sdlScancode <= SDL_SCANCODE_KP_9) {
    return Offset(KeyCode::Keypad1, sdlScancode - SDL_SCANCODE_KP_1);
  }
  if (sdlScancode >= SDL_SCANCODE_F1 && sdlScancode <= SDL_SCANCODE_F10) {
    return Offset(KeyCode::F1, sdlScancode - SDL_SCANCODE_F1);
  }
  // The zeros, F11, F12 and the named keys are found here. AC_BACK, the back button on Android,
  // gives Escape just as the Escape key does.
  for (const auto& [scancode, key] : kSingles) {
    if (scancode == sdlScancode) return key;
  }
  return KeyCode::None;
}

void SdlInputBridge::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight,
                                   int viewportLeft, int viewportWidth) {
  // A window without area keeps the last scale, which also avoids a division by zero.
  if (windowWidth <= 0 || windowHeight <= 0) return;
  scaleX_ = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
  scaleY_ = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
  pixelHeight_ = pixelHeight;
  viewportLeft_ = viewportLeft;
  viewportWidth_ = viewportWidth;
}

// With a window of 800 by 600 units, 1600 by 1200 pixels and a viewport starting at pixel 200, the
// scale is 2 and the point (300, 100) becomes x = 600 - 200 = 400, y = 1199 - 200 = 999. Left of
// the viewport x is negative.
Vector2 SdlInputBridge::ToPixels(int x, int y) const {
  const float px = static_cast<float>(x) * scaleX_ - static_cast<float>(viewportLeft_);
  const float py = static_cast<float>(y) * scaleY_;
  return {px, static_cast<float>(pixelHeight_ - 1) - py};
}

bool SdlInputBridge::InViewport(Vector2 pixels) const {
  // A negative width stands for the whole window; otherwise the left edge counts as inside and the
  // right edge as outside.
  return viewportWidth_ < 0 || (pixels.x >= 0.f && pixels.x < static_cast<float>(viewportWidth_));
}

bool SdlInputBridge::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat of a held key changes nothing, so it is used up without a push.
      if (event.key.repeat != 0) return true;
      const KeyCode key = KeyCodeFromScancode(event.key.keysym.scancode);
      if (key == KeyCode::None) return false;
      feed_.PushKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_MOUSEMOTION:
      // Motion over the bars is passed on too, so the pointer can lie outside the viewport.
      feed_.PushPointer(ToPixels(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = MouseButtonFromSdl(event.button.button);
      if (button < 0) return false;
      const Vector2 pixels = ToPixels(event.button.x, event.button.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // The bars show nothing to tap; a release there still ends a press that began on the game.
      if (down && !InViewport(pixels)) return true;
      // The position goes before the button, as SetPointer is refused once a button has changed in
      // the frame.
      feed_.PushPointer(pixels);
      feed_.PushMouseButton(button, down);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace gw
