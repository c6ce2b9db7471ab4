// The game in a window: a resizable portrait window with an OpenGL 3.3 core context and vsync, the
// sound card, controller rumble, and the frame loop — SDL events into the input feed, one engine tick
// with the measured frame time (the engine caps it), the frame drawn in the render phase, the
// development menu (F1) over it, then shown. The menu sees every event first and keeps what it uses.
// Closing the window (or the game asking to quit, or the optional frame/time bound) ends the run
// cleanly; a screenshot of the last frame is written when asked for. The sound card and the controllers
// are opened once the first frame is on screen, so their start-up (which can block for a tenth of a second
// when no audio device answers) does not hold the first picture back; the first frame plays no sound.
#pragma once

#include <optional>

#include "platform/app/desktop/GameRuntime.h"
#include "platform/app/desktop/GlWindow.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/app/desktop/ScriptPlayer.h"
#include "platform/app/devui/DevMenu.h"
#include "platform/input/sdl/SdlInput.h"

namespace gw {

class FramePresenter;

class DesktopApp {
 public:
  // Opens the window; NoDisplayError when there is no display to open it on.
  explicit DesktopApp(RunOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Plays until the window closes; returns the exit code.
  int Run();
  // Register panels before Run.
  DevMenu& devMenu() { return devMenu_; }

 private:
  // False once the window was closed.
  bool PumpEvents();
  // The sound card and controller rumble, after the first frame.
  void OpenDevices();
  void UpdateSurfaceSize();
  bool BoundReached(int framesRun, double secondsRun) const;

  RunOptions options_;
  std::optional<ScriptPlayer> script_;
  GlWindow window_;
  GameRuntime runtime_;
  SdlInputBridge input_;
  std::unique_ptr<FramePresenter> presenter_;
  DevMenu devMenu_;  // after the window: its GL objects go while the context lives
};

}  // namespace gw
