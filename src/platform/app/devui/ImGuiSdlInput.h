// Feeds Dear ImGui's input from SDL events, for the development menu: pointer, buttons and wheel in SDL's
// window units (the menu's display units), keys by scancode, typed text, focus and the clipboard. A press
// is latched until the next frame so a click shorter than one frame still reaches the menu.
#pragma once

#include <array>
#include <string>

struct ImGuiIO;
union SDL_Event;

namespace gw {

class ImGuiSdlInput {
 public:
  static constexpr int kButtonCount = 5;

  // Sets the key map and the clipboard hooks of `io`; `io` keeps a pointer to this object.
  void Install(ImGuiIO& io);
  // Applies what the event means for the menu; events the menu does not use are ignored.
  void Feed(ImGuiIO& io, const SDL_Event& event);
  // Call right before ImGui::NewFrame.
  void BeginFrame(ImGuiIO& io);
  // The SDL button's index in ImGui (left 0, right 1, middle 2, then the two extra buttons), or -1.
  static int ButtonIndex(int sdlButton);

 private:
  static const char* GetClipboard(void* self);
  static void SetClipboard(void* self, const char* text);

  std::array<bool, kButtonCount> held_{};
  std::array<bool, kButtonCount> pressed_{};  // since the last frame
  std::string clipboard_;
};

}  // namespace gw
