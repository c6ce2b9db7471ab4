// Runs the game with no window and no sound device: fixed 1/60 s frames, the seeded random source, an
// optional input script, a frame bound (--frames, --seconds, the script's quitAfter, else
// RunOptions::kDefaultHeadlessFrameCap) and, when asked, a PNG of the last frame drawn on a headless GL
// context (EGL, no display needed): the picture that frame presented, as a window would have shown it,
// even when the frame ended by loading another scene. Without a screenshot nothing touches graphics. A scene
// that fails to load ends the run at once with exit code 1 (its screenshot shows the load error screen).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/desktop/GameRuntime.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/app/desktop/ScriptPlayer.h"
#include "platform/render/Bitmap.h"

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
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  // Starts the scene and runs until the bound or a quit request. May be called once.
  RunResult Run();

  // The game stays alive after Run, so tests can look at what it left.
  GameRuntime& runtime() { return runtime_; }
  const RunOptions& options() const { return options_; }

 private:
  class LastFrameGrab;

  void Screenshot(RunResult& result);
  // Draws the coming frame in its render phase, before the frame's end can replace the scene.
  void GrabNextFrame();
  std::optional<Bitmap> TakeGrab();

  RunOptions options_;
  std::optional<ScriptPlayer> script_;
  GameRuntime runtime_;
  std::unique_ptr<LastFrameGrab> grab_;
};

}  // namespace gw
