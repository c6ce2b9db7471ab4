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

HeadlessRunner::HeadlessRunner(RunOptions options)
    : options_(std::move(options)), script_(LoadScript(options_.script)), runtime_(options_) {}

RunResult HeadlessRunner::Run() {
  RunResult result;
  AudioDevice::UseNull();
  Haptics::SetBackend(nullptr);
  Application::ClearQuitRequest();
  // Labels keep their text but make no pictures until a screenshot needs them.
  TextRasterizer::SetEnabled(false);
  Screen::SetSize(options_.width, options_.height);
  runtime_.Start(options_.scene);

  const std::optional<int> quitAfter = script_ ? script_->script().quitAfter : std::nullopt;
  const int bound = options_.FrameBound(quitAfter).value_or(RunOptions::kDefaultHeadlessFrameCap);
  // A scene or level that fails to load ends the run: nothing after it would be the game.
  while (result.framesRun < bound && !Application::quitRequested() && runtime_.loadFailures().empty()) {
    if (script_) script_->Play(result.framesRun, runtime_.input());
    runtime_.Tick(RunOptions::kHeadlessFrameTime);
    ++result.framesRun;
    if (options_.stateHash)
      RunEvents::Emit("state", {{"hash", StateHash::Text(StateHash::Of(runtime_.world()))}});
  }
  result.quitRequested = Application::quitRequested();
  result.errors = runtime_.loadFailures();
  if (script_) result.errors.insert(result.errors.end(), script_->errors().begin(), script_->errors().end());
  if (!options_.screenshot.empty()) Screenshot(result);
  result.exitCode = result.errors.empty() ? 0 : 1;
  return result;
}

void HeadlessRunner::Screenshot(RunResult& result) {
  try {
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
