/*
 * Joins the script, window, runtime, input and presenter and runs the frame loop. Each pass of Run
 * pumps the SDL events, plays the script's input for that frame, ticks the runtime, whose render
 * phase calls the presenter, then draws the development menu and presents. UpdateSurfaceSize gives
 * Screen, presenter, input and menu their sizes from the same measurement, at construction and
 * after each size change.
 */
#include "platform/app/desktop/DesktopApp.h"

#include <SDL.h>

#include "platform/app/desktop/FramePresenter.h"
#include "platform/app/desktop/PngFile.h"
#include "platform/app/desktop/PortraitViewport.h"
#include "platform/app/desktop/ScriptKeyEvents.h"
#include "platform/app/run/Application.h"
#include "platform/app/run/RunEvents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Debug.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextRasterizer.h"

namespace gw {
namespace {

constexpr const char* kWindowTitle = "Green Wave";

std::optional<ScriptPlayer> LoadScript(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  ScriptPlayer player(InputScript::Load(path));
  player.RouteKeysThrough(PushScriptKeyEvents);
  return player;
}

}  // namespace

// Members initialise in their declared order. options_ comes first because the others read it, not
// the moved-from parameter, and the window comes before the presenter, which needs a current GL
// context.
DesktopApp::DesktopApp(RunOptions options)
    : options_(std::move(options)),
      script_(LoadScript(options_.script)),
      window_(options_.width, options_.height, kWindowTitle),
      runtime_(options_),
      input_(runtime_.input()) {
  presenter_ = std::make_unique<FramePresenter>(runtime_.world(), runtime_.uiEvents());
  UpdateSurfaceSize();
  // The runtime has already added the UI event system, so the presenter's render hook runs after
  // it.
  runtime_.engine().AddSystem(*presenter_);
  if (options_.devMenu) {
    devMenu_.AttachRenderer();
  } else {
    devMenu_.Disable();
  }
  Debug::Log("Rendering with " + presenter_->renderer().RendererName() + " on SDL \"" +
             window_.videoDriver() + "\"");
}

DesktopApp::~DesktopApp() {
  // The engine keeps a bare pointer to the presenter and is destroyed after it, so the presenter
  // has to be taken out first.
  runtime_.engine().RemoveSystem(*presenter_);
  AudioDevice::UseNull();
  Haptics::SetBackend(nullptr);
}

void DesktopApp::UpdateSurfaceSize() {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  // Window units and pixels can differ on high-density displays, so both sizes are read. The
  // viewport is fitted in pixels; input and the menu get both sizes.
  window_.WindowSize(windowWidth, windowHeight);
  window_.DrawableSize(pixelWidth, pixelHeight);
  const PortraitViewport viewport = FitPortrait(pixelWidth, pixelHeight);
  Screen::SetSize(viewport.width, viewport.height);
  if (presenter_) presenter_->SetViewportLeft(viewport.left);
  input_.SetWindowSize(windowWidth, windowHeight, pixelWidth, pixelHeight, viewport.left, viewport.width);
  devMenu_.SetDisplaySize(windowWidth, windowHeight, pixelWidth, pixelHeight);
}

bool DesktopApp::PumpEvents() {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A quit does not cut the loop short: the events still queued are handled before false is
    // returned.
    if (event.type == SDL_QUIT) open = false;
    // Handled before the menu sees the event, so a resize takes effect even when the menu keeps
    // it.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      UpdateSurfaceSize();
    }
    if (devMenu_.HandleEvent(event)) continue;
    input_.Handle(event);
  }
  return open;
}

// The first bound reached ends the run. Run asks before each frame, so a bound of 10 frames plays
// frames 0 to 9 and a bound of 0 plays none.
bool DesktopApp::BoundReached(int framesRun, double secondsRun) const {
  if (options_.frames && framesRun >= *options_.frames) return true;
  if (options_.seconds && secondsRun >= *options_.seconds) return true;
  return script_ && script_->script().quitAfter && framesRun >= *script_->script().quitAfter;
}

void DesktopApp::OpenDevices() {
  if (!AudioDevice::OpenMixer()) Debug::LogWarning("No sound: the audio device could not be opened");
  Haptics::UseGameController();
}

int DesktopApp::Run() {
  Application::ClearQuitRequest();
  TextRasterizer::SetEnabled(true);
  runtime_.Start(options_.scene);

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int framesRun = 0;
  double secondsRun = 0.0;
  while (PumpEvents() && !Application::quitRequested() && !BoundReached(framesRun, secondsRun)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto measured = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
    last = now;
    if (script_) script_->Play(framesRun, runtime_.input());
    runtime_.Tick(std::min(measured, Engine::kMaxFrameTime));
    devMenu_.Frame(measured);
    window_.Present();
    if (framesRun == 0) {
      // For start-up timing (the boot bench): the first frame is on screen now.
      RunEvents::Emit("first_frame");
      OpenDevices();
      // The devices' start is not game time.
      last = SDL_GetPerformanceCounter();
    }
    ++framesRun;
    // Adds the uncapped time: a frame that took 0.5 s counts 0.5 towards the time bound, though
    // the game moved on by only 0.1.
    secondsRun += measured;
  }

  // The window keeps showing the load error screen until it is closed; the run still fails.
  int exitCode = (script_ && !script_->errors().empty()) || !runtime_.loadFailures().empty() ? 1 : 0;
  if (!options_.screenshot.empty()) {
    try {
      // Capture draws the world and UI again after the loop. If it or the write throws a standard
      // exception, that is logged and the exit code becomes 1.
      WritePng(options_.screenshot, presenter_->Capture());
    } catch (const std::exception& e) {
      Debug::LogError(std::string("screenshot: ") + e.what());
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace gw
