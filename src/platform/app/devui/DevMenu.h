// The development menu of the window app: a Dear ImGui window of named panels (the game registers its
// cheats as one), opened and closed with F1. The app hands it every SDL event first; while it is open,
// presses, wheel turns and keys meant for the menu (the pointer over it, a field being typed into) are
// kept from the game, and a release always goes where its press went. Once per frame, after the game's
// frame is drawn, Frame() builds the menu and draws it on top. Without an attached renderer (tests) it
// builds the frame and draws nothing. Headless runs never make one.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/devui/ImGuiSdlInput.h"

struct ImGuiContext;
union SDL_Event;

namespace gw {

class ImGuiGlRenderer;

class DevMenu {
 public:
  static constexpr const char* kWindowTitle = "Development";

  // Makes the menu's own ImGui context; needs no window or GL.
  DevMenu();
  ~DevMenu();
  DevMenu(const DevMenu&) = delete;
  DevMenu& operator=(const DevMenu&) = delete;

  // Makes the GL objects that draw the menu; call with the window's GL 3.3+ context current. When
  // they cannot be made the game goes on without the menu: a warning, and F1 does nothing.
  void AttachRenderer();

  // Panels show in the order they were added, each under a header with its name. An empty name, a name
  // already taken or an empty function is a std::invalid_argument.
  void AddPanel(std::string name, std::function<void()> draw);
  // Removing a name that is not there does nothing.
  void RemovePanel(std::string_view name);

  // Sizes in SDL's window units and in framebuffer pixels.
  void SetDisplaySize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  // True when the game must not see the event: F1, input the open menu takes, or the release of a
  // press the menu took.
  bool HandleEvent(const SDL_Event& event);
  // A run without the menu (a player's game): F1 and every event go to the game.
  void Disable() {
    disabled_ = true;
    open_ = false;
  }
  void Toggle() { SetOpen(!open_); }
  void SetOpen(bool open) { open_ = open; }
  bool IsOpen() const { return open_; }
  // The open menu uses the pointer (it hovers the menu, or drags in it) / the keyboard.
  bool WantsPointer() const;
  bool WantsKeyboard() const;

  // Builds this frame's menu and draws it into the current framebuffer; nothing while closed.
  void Frame(float deltaTime);

 private:
  struct Panel {
    std::string name;
    std::function<void()> draw;
  };
  struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    bool Contains(float px, float py) const {
      return px >= x && py >= y && px < x + width && py < y + height;
    }
  };

  // Makes the menu's context current for the ImGui calls that follow.
  void Use() const;
  bool TakesEvent(const SDL_Event& event);
  bool OverMenu(float x, float y) const { return open_ && drawn_ && menuRect_.Contains(x, y); }
  void DrawWindow();
  void DrawPanel(Panel& panel);

  ImGuiContext* context_ = nullptr;
  ImGuiSdlInput input_;
  std::unique_ptr<ImGuiGlRenderer> renderer_;
  std::vector<Panel> panels_;
  bool open_ = false;
  bool disabled_ = false;  // no way to draw it
  bool drawing_ = false;   // panels are being drawn: the list must not change
  bool drawn_ = false;     // menuRect_ holds the last open frame's window
  Rect menuRect_;
  std::bitset<ImGuiSdlInput::kButtonCount> takenButtons_;
  std::bitset<512> takenKeys_;  // by scancode
};

}  // namespace gw
