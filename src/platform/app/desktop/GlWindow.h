// The game window: a resizable SDL window with an OpenGL 3.3 core context and vsync. SDL silently falls
// back to its offscreen driver when there is no display, so a window there is refused with
// NoDisplayError rather than running invisibly. (Headless screenshots draw on HeadlessGlContext instead.)
#pragma once

#include <stdexcept>
#include <string>

#include "platform/math/Vector2.h"

struct SDL_Window;

namespace gw {

class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GlWindow {
 public:
  // Throws NoDisplayError without a display, std::runtime_error when the window or the GL context
  // cannot be made.
  GlWindow(int width, int height, const std::string& title);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  // In SDL's window units, and the framebuffer in pixels (larger on high-density screens).
  void WindowSize(int& width, int& height) const;
  void DrawableSize(int& width, int& height) const;
  void Present();
  const std::string& videoDriver() const { return videoDriver_; }

 private:
  void InitVideo();
  void CreateWindowAndContext(int width, int height, const std::string& title);
  void Release();

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  std::string videoDriver_;
};

}  // namespace gw
