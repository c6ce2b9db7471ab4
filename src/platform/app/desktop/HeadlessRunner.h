// Runs the game with no window and no sound device: fixed 1/60 s frames, the seeded random source, an
// optional input script, a frame bound (--frames, --seconds, the script's quitAfter, else
// RunOptions::kDefaultHeadlessFrameCap) and, when asked, a PNG of the last frame drawn on a headless GL
// context (EGL, no display needed). Without a screenshot nothing touches graphics. A scene that fails to
// load ends the run at once with exit code 1 (its screenshot shows the load error screen).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/app/desktop/GameRuntime.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/app/desktop/ScriptPlayer.h"

namespace gw {

struct RunResult {
  int exitCode = 0;
  int framesRun = 0;
  bool quitRequested = false;  // the game asked to end before the bound
  // Scenes that failed to load, failed script steps, a screenshot that could not be made.
  std::vector<std::string> errors;
};

class HeadlessRunner {
 public:
  // Loads the assets' scene list and the script; a bad script or list is a DataFileError.
  explicit HeadlessRunner(RunOptions options);

  // Starts the scene and runs until the bound or a quit request. May be called once.
  RunResult Run();

  // The game stays alive after Run, so tests can look at what it left.
  GameRuntime& runtime() { return runtime_; }
  const RunOptions& options() const { return options_; }

 private:
  void Screenshot(RunResult& result);

  RunOptions options_;
  std::optional<ScriptPlayer> script_;
  GameRuntime runtime_;
};

}  // namespace gw
