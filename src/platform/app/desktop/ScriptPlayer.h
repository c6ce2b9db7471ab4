// Plays an input script into the input feed during a headless run: before each frame it performs the
// steps that are due, turning a tap on a scene object into a tap at the object's place on the screen
// (the centre of a UI element's rectangle, or the main camera's projection of a world object). A step
// that cannot be performed (no such object, no camera to aim with, a screen point off the screen) is reported
// as a "script_error" run event and an error line, and the run goes on; the runner fails at the end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/desktop/InputScript.h"
#include "platform/input/InputFeed.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace gw {

class ScriptPlayer {
 public:
  // Takes a key step instead of the feed; false leaves the step to the feed.
  using KeyRoute = std::function<bool(const ScriptStep&)>;

  explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // The window app sends key steps the way real keys come, so that the development menu hears them too.
  void RouteKeysThrough(KeyRoute route) { keyRoute_ = std::move(route); }

  // Performs the steps due once `framesRun` frames have run (and any earlier ones not yet performed).
  void Play(int framesRun, InputFeed& feed);
  bool finished() const { return next_ >= script_.steps.size(); }
  const InputScript& script() const { return script_; }
  // One message per failed step: "<file>: at <pointer>: <reason>".
  const std::vector<std::string>& errors() const { return errors_; }

  // The object at a path from a root ("Canvas/Button"), optionally led by its scene's name
  // ("Sample/Canvas/Button"); active objects only.
  static GameObject* FindByScenePath(std::string_view path);
  // Where a tap on `object` lands, in pixels with the origin bottom-left, or why it cannot be tapped.
  static std::optional<Vector2> TapPointOf(const GameObject& object, std::string& problem);

 private:
  // The problem, or nothing when the step went into the feed.
  std::optional<std::string> Perform(const ScriptStep& step, InputFeed& feed) const;
  void Report(const ScriptStep& step, const std::string& problem);

  InputScript script_;
  size_t next_ = 0;
  KeyRoute keyRoute_;
  std::vector<std::string> errors_;
};

}  // namespace gw
