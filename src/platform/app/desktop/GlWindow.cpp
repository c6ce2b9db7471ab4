/*
 * Brings up SDL video, a window and its OpenGL context, and takes them down in reverse.
 * Construction runs in two steps, the video subsystem first, then the window with its context.
 * Each step records what it obtained in a member, and the one release routine reads those members,
 * so it serves a half-finished construction as well as a normal destruction.
 */
#include "platform/app/desktop/GlWindow.h"

#include <SDL.h>

#include <string_view>

namespace gw {
namespace {

std::string SdlError(std::string_view what) {
  return std::string(what) + ": " + SDL_GetError();
}

bool IsDisplaylessDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

GlWindow::GlWindow(int width, int height, const std::string& title) {
  // A constructor that throws gets no destructor call, so whatever was already made has to be
  // released here before the exception goes on.
  try {
    InitVideo();
    CreateWindowAndContext(width, height, title);
  } catch (...) {
    Release();
    throw;
  }
}

GlWindow::~GlWindow() {
  Release();
}

void GlWindow::InitVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw NoDisplayError("no display found (" + SdlError("SDL video could not start") + ")");
  }
  // Set before the driver checks below, which can throw: Release then knows that the subsystem has
  // to be quit.
  videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  videoDriver_ = driver ? driver : "";
  if (IsDisplaylessDriver(videoDriver_) || SDL_GetNumVideoDisplays() < 1) {
    throw NoDisplayError("no display found (SDL video driver \"" + videoDriver_ + "\")");
  }
}

void GlWindow::CreateWindowAndContext(int width, int height, const std::string& title) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) throw std::runtime_error(SdlError("the window could not be created"));
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) throw std::runtime_error(SdlError("no OpenGL 3.3 core context"));
  if (SDL_GL_MakeCurrent(window_, context_) != 0) throw std::runtime_error(SdlError("the GL context"));
  // Vsync paces the frames; adaptive vsync first, where the driver has it.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// The context goes before its window, and the window before the subsystem. Each member is reset,
// so a second call does nothing.
void GlWindow::Release() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void GlWindow::WindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void GlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::Present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace gw
