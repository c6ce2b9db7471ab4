/*
 * Plays the game frame by frame without a window. It selects the null sound device, clears the
 * haptics backend, starts the scene, then alternates script input and a fixed-length tick until
 * the frame bound, a quit request or a failed load. When a screenshot is wanted, a render system
 * joins the engine just before the last frame and takes the picture inside it; if there is no such
 * picture, or a load failed, the world left at the end is drawn instead. Errors from loading, the
 * script and the screenshot are gathered in the result and decide the exit code.
 */
#include "platform/app/desktop/HeadlessRunner.h"

#include "platform/app/desktop/FramePresenter.h"
#include "platform/app/desktop/PngFile.h"
#include "platform/app/desktop/StateHash.h"
#include "platform/app/run/Application.h"
#include "platform/app/run/RunEvents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Debug.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "platform/ui/TextRasterizer.h"

namespace gw {
namespace {

std::optional<ScriptPlayer> LoadScript(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  return ScriptPlayer(InputScript::Load(path));
}

}  // namespace

// Keeps what the render phase of the last frame drew. Member order matters at the end too: the
// presenter is destroyed before the GL context it draws with.
class HeadlessRunner::LastFrameGrab : public EngineSystem {
 public:
  LastFrameGrab(World& world, UiEventSystem& uiEvents) : presenter_(world, uiEvents) {}
  void OnRender() override { picture = presenter_.Capture(); }

  std::optional<Bitmap> picture;

 private:
  HeadlessGlContext context_{Screen::width(), Screen::height()};  // made before the presenter uses it
  FramePresenter presenter_;
};

// Both script_ and runtime_ are built from options_, because the parameter has been moved from by
// then; options_ therefore has to stay declared before them.
HeadlessRunner::HeadlessRunner(RunOptions options)
    : options_(std::move(options)), script_(LoadScript(options_.script)), runtime_(options_) {}

HeadlessRunner::~HeadlessRunner() = default;

RunResult HeadlessRunner::Run() {
  RunResult result;
  AudioDevice::UseNull();
  Haptics::SetBackend(nullptr);
  // A request left by an earlier run in the same process would end the loop before its first
  // frame.
  Application::ClearQuitRequest();
  // Labels keep their text but make no pictures until a screenshot needs them.
  TextRasterizer::SetEnabled(false);
  Screen::SetSize(options_.width, options_.height);
  runtime_.Start(options_.scene);

  const std::optional<int> quitAfter = script_ ? script_->script().quitAfter : std::nullopt;
  // The smallest limit wins: --frames 100 with a quitAfter of 60 gives 60. The default cap applies
  // only when no limit is set.
  const int bound = options_.FrameBound(quitAfter).value_or(RunOptions::kDefaultHeadlessFrameCap);
  // A scene or level that fails to load ends the run: nothing after it would be the game.
  while (result.framesRun < bound && !Application::quitRequested() && runtime_.loadFailures().empty()) {
    if (script_) script_->Play(result.framesRun, runtime_.input());
    // framesRun does not count the coming tick yet, so with a bound of 60 the grab is set up at
    // 59, ahead of the last frame.
    if (!options_.screenshot.empty() && result.framesRun == bound - 1) GrabNextFrame();
    runtime_.Tick(RunOptions::kHeadlessFrameTime);
    ++result.framesRun;
    if (options_.stateHash)
      RunEvents::Emit("state", {{"hash", StateHash::Text(StateHash::Of(runtime_.world()))}});
  }
  result.quitRequested = Application::quitRequested();
  result.errors = runtime_.loadFailures();
  if (script_) result.errors.insert(result.errors.end(), script_->errors().begin(), script_->errors().end());
  if (!options_.screenshot.empty()) Screenshot(result);
  // Comes after the screenshot, whose failure counts as well; a run that reached its bound can
  // still exit with 1.
  result.exitCode = result.errors.empty() ? 0 : 1;
  return result;
}

void HeadlessRunner::GrabNextFrame() {
  try {
    TextRasterizer::SetEnabled(true);
    grab_ = std::make_unique<LastFrameGrab>(runtime_.world(), runtime_.uiEvents());
    runtime_.engine().AddSystem(*grab_);
  } catch (const std::exception& e) {  // the screenshot at the end tries again and reports
    Debug::LogWarning(std::string("screenshot: ") + e.what());
    grab_.reset();
  }
}

// The engine was given a reference to the grab, so it is removed there before it is destroyed. The
// picture is moved out first because reset destroys its holder.
std::optional<Bitmap> HeadlessRunner::TakeGrab() {
  if (!grab_) return std::nullopt;
  runtime_.engine().RemoveSystem(*grab_);
  std::optional<Bitmap> picture = std::move(grab_->picture);
  grab_.reset();
  return picture;
}

void HeadlessRunner::Screenshot(RunResult& result) {
  try {
    std::optional<Bitmap> presented = TakeGrab();
    // A failed load ends the run on its error screen, which the frame's end put up.
    if (presented && runtime_.loadFailures().empty()) {
      WritePng(options_.screenshot, *presented);
      RunEvents::Emit("screenshot", {{"file", options_.screenshot.string()}});
      return;
    }
    // Reached, for example, when the run ended before the grab frame. Labels may still be switched
    // off then, so text is enabled before the capture.
    TextRasterizer::SetEnabled(true);
    const HeadlessGlContext context(Screen::width(), Screen::height());
    FramePresenter presenter(runtime_.world(), runtime_.uiEvents());
    WritePng(options_.screenshot, presenter.Capture());
    RunEvents::Emit("screenshot", {{"file", options_.screenshot.string()}});
  } catch (const std::exception& e) {
    result.errors.push_back(std::string("screenshot: ") + e.what());
    Debug::LogError(result.errors.back());
  }
}

}  // namespace gw
