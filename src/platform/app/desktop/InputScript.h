// A recorded input script for headless runs: taps on scene objects by path, taps on screen points and
// key presses, each at a frame, and optionally the frame after which the run ends. The file is JSON,
// either a list of steps or an object holding one:
//   [{"frame": 30, "tap": "Canvas/PlayButton"},      // an object, by its path from a root (a leading
//                                                     //   scene name, "Sample/Canvas/PlayButton", is
//                                                     allowed)
//    {"frame": 40, "tapScreen": [270, 480]},         // pixels, origin top-left as in a screenshot
//    {"frame": 50, "key": "F1"}]                     // a key name such as "Space", "Escape", "A"
//   {"steps": [...], "quitAfter": 600}               // the run ends once 600 frames have run
// A step's frame counts the frames run before it: frame 0 acts before the first frame, and the tap is
// seen by the frame after. Bad files are refused with the file, the JSON pointer and the reason.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace gw {

struct ScriptStep {
  enum class Action { Tap, TapScreen, Key };

  int frame = 0;
  Action action = Action::Tap;
  std::string objectPath;  // Tap
  Vector2 screenPoint;     // TapScreen: pixels, top-left origin
  KeyCode key = KeyCode::None;
  std::string keyName;  // Key, as written
  std::string pointer;  // where the step sits in its file, for messages
};

struct InputScript {
  std::string file;
  std::vector<ScriptStep> steps;  // by frame; steps of one frame keep their file order
  std::optional<int> quitAfter;

  // Throw DataFileError ("<file>: at <pointer>: <reason>", or "malformed JSON at ...").
  static InputScript Parse(std::string file, std::string_view text);
  static InputScript Load(const std::filesystem::path& path);
};

}  // namespace gw
