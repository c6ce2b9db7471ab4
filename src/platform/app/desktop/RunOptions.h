// How one run of the game is set up, as the command line gives it: window or headless, the surface size,
// the frame bound, the random seed, the input script, the screenshot, the assets folder and the first
// scene. The window app and the headless runner both take it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Screen.h"

namespace gw {

// The scene a run starts with when none is named: empty starts build index 0 of assets/scenes/scenes.json,
// the boot scene, which sets up the game and moves on to the loading scene.
inline constexpr std::string_view kDefaultStartScene = "";

struct RunOptions {
  // A headless run with no bound stops after this many frames (ten minutes of play at 60 frames a second)
  // unless the game asks to quit first.
  static constexpr int kDefaultHeadlessFrameCap = 36000;
  static constexpr float kHeadlessFrameTime = 1.f / 60.f;
  // The largest window or headless screen side: a screenshot of 4096 x 4096 pixels takes 64 MB, where
  // an unbounded side would let one option ask for gigabytes.
  static constexpr int kMaxSurfaceSide = 4096;
  // The longest --seconds bound (about eleven days), so its frame count fits an int.
  static constexpr double kMaxSeconds = 1e6;

  bool headless = false;
  int width = Screen::kDefaultWidth;  // pixels (the window's size in window mode)
  int height = Screen::kDefaultHeight;
  uint32_t seed = 1;
  std::optional<int> frames;         // stop after this many frames
  std::optional<double> seconds;     // stop after this much game time
  std::filesystem::path script;      // headless input script; empty for none
  std::filesystem::path screenshot;  // PNG of the last frame; empty for none
  std::filesystem::path assetsDir = DefaultAssetsDir();
  std::string scene{kDefaultStartScene};  // empty: build index 0
  bool stateHash = false;                 // headless: report a StateHash after every frame ("state" events)
  bool devMenu = false;                   // window: the development menu on F1 (--dev)

  // Throws std::invalid_argument naming the option, the accepted range and the value given, for a surface
  // side outside 1..kMaxSurfaceSide, a negative frame bound, or seconds that are not a finite number from
  // 0 to kMaxSeconds.
  void Validate() const;
  // The source tree's assets folder this program was built with.
  static std::filesystem::path DefaultAssetsDir();
  // The number of frames a run may take at most: --frames, --seconds (at the headless frame time) or the
  // script's quitAfter, whichever ends first; nullopt for no bound.
  std::optional<int> FrameBound(std::optional<int> scriptQuitAfter = std::nullopt) const;
};

}  // namespace gw
