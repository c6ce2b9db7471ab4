/*
 * Translates SDL events into the fields of ImGuiIO. Install() is needed once, before any frame, to
 * set the key map and clipboard hooks. Feed() then runs for each event: pointer, wheel, key and
 * text changes go straight into the io, but mouse buttons are gathered in held_ and pressed_.
 * BeginFrame() publishes the buttons once per frame, just before ImGui reads them.
 */
#include "platform/app/devui/ImGuiSdlInput.h"

#include "platform/input/sdl/SdlInput.h"

#include <SDL.h>
#include <imgui.h>

#include <cfloat>

namespace gw {

// The map names slots of io.KeysDown, and Feed() fills those by SDL scancode, so both must use the
// same numbering. The io keeps a pointer to this object, which must therefore stay in place while
// the context is used.
void ImGuiSdlInput::Install(ImGuiIO& io) {
  io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
  io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
  io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
  io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
  io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
  io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
  io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
  io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
  io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
  io.KeyMap[ImGuiKey_Insert] = SDL_SCANCODE_INSERT;
  io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
  io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
  io.KeyMap[ImGuiKey_Space] = SDL_SCANCODE_SPACE;
  io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
  io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
  io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
  io.KeyMap[ImGuiKey_A] = SDL_SCANCODE_A;
  io.KeyMap[ImGuiKey_C] = SDL_SCANCODE_C;
  io.KeyMap[ImGuiKey_V] = SDL_SCANCODE_V;
  io.KeyMap[ImGuiKey_X] = SDL_SCANCODE_X;
  io.KeyMap[ImGuiKey_Y] = SDL_SCANCODE_Y;
  io.KeyMap[ImGuiKey_Z] = SDL_SCANCODE_Z;
  io.GetClipboardTextFn = &ImGuiSdlInput::GetClipboard;
  io.SetClipboardTextFn = &ImGuiSdlInput::SetClipboard;
  io.ClipboardUserData = this;
}

// Callers take a negative result to mean a button the menu does not follow, and use other results
// directly as array indices.
int ImGuiSdlInput::ButtonIndex(int sdlButton) {
  return MouseButtonFromSdl(sdlButton);
}

void ImGuiSdlInput::Feed(ImGuiIO& io, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The press carries its own position, so a tap that comes without a motion event still lands
      // in the right place.
      io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const int index = ButtonIndex(event.button.button);
      if (index < 0) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      held_[static_cast<size_t>(index)] = down;
      // Remembers the press even if the release comes before the next frame.
      if (down) pressed_[static_cast<size_t>(index)] = true;
      return;
    }
    case SDL_MOUSEWHEEL:
      // Added up because several wheel events can come within one frame; ImGui clears the sum when
      // the frame ends.
      io.MouseWheel += static_cast<float>(event.wheel.y);
      // SDL counts a turn to the right as positive and the sign is flipped here, so one step right
      // adds -1.
      io.MouseWheelH -= static_cast<float>(event.wheel.x);
      return;
    case SDL_TEXTINPUT:
      io.AddInputCharactersUTF8(event.text.text);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int scancode = event.key.keysym.scancode;
      if (scancode >= 0 && scancode < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) {
        io.KeysDown[scancode] = event.type == SDL_KEYDOWN;
      }
      const Uint16 mod = event.key.keysym.mod;  // the state after this key
      // The modifiers are set anew from each key event and not toggled, so a missed release is put
      // right by the next key.
      io.KeyShift = (mod & KMOD_SHIFT) != 0;
      io.KeyCtrl = (mod & KMOD_CTRL) != 0;
      io.KeyAlt = (mod & KMOD_ALT) != 0;
      io.KeySuper = (mod & KMOD_GUI) != 0;
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) io.AddFocusEvent(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) io.AddFocusEvent(false);
      // ImGui reads this position as having no mouse, so nothing stays hovered after the pointer
      // leaves the window.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
      return;
    default:
      return;
  }
}

void ImGuiSdlInput::BeginFrame(ImGuiIO& io) {
  for (size_t i = 0; i < kButtonCount; ++i) {
    // A press and release between two frames leave held_ false and pressed_ true: the button reads
    // down for this frame and up in the next, so ImGui sees a full click.
    io.MouseDown[i] = held_[i] || pressed_[i];
    pressed_[i] = false;
  }
}

const char* ImGuiSdlInput::GetClipboard(void* self) {
  std::string& clipboard = static_cast<ImGuiSdlInput*>(self)->clipboard_;
  char* text = SDL_GetClipboardText();  // an empty string, not null, when there is none
  // ImGui uses the returned pointer after this call, so the text is copied into a member before
  // SDL's buffer is freed. It stays valid until the next call.
  clipboard = text ? text : "";
  SDL_free(text);
  return clipboard.c_str();
}

void ImGuiSdlInput::SetClipboard(void*, const char* text) {
  SDL_SetClipboardText(text);
}

}  // namespace gw
