// The game as both runners host it: the engine (seeded), the assets folder with the scene list as the
// build list, the input feed and the UI event system as engine systems, the platform's component types
// registered for data files, and the first scene. The window app and the headless runner differ only
// in what they wrap around it (a window and measured frames, or fixed frames and a script). When a scene
// or level cannot be loaded, the runtime shows an error screen naming the file instead of an empty world.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/UiEventSystem.h"

namespace gw {

struct RunOptions;

class GameRuntime {
 public:
  // Reads assets/scenes/scenes.json under `assetsDir`; a bad list is a DataFileError.
  GameRuntime(const std::filesystem::path& assetsDir, uint32_t seed);
  explicit GameRuntime(const RunOptions& options);
  ~GameRuntime();
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;

  // The platform's component and data asset types (rendering, UI, animation, physics, audio) and its
  // built-in sounds, for data files. Safe to call more than once; game code registers its own types itself.
  static void RegisterPlatformTypes();

  // Loads the named scene (empty: build index 0) before the first frame, so a script's frame 0 already
  // sees its objects. An unknown name is a std::runtime_error listing the known scenes.
  void Start(const std::string& sceneName);
  // One frame; a scene that failed to load in it is replaced on screen by the load error screen.
  void Tick(float deltaTime);
  // What failed to load so far (World::loadFailures), first failure first.
  const std::vector<std::string>& loadFailures() { return engine_.world().loadFailures(); }

  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  AssetDatabase& assets() { return assets_; }
  InputFeed& input() { return input_; }
  UiEventSystem& uiEvents() { return uiEvents_; }

 private:
  void ShowNewLoadFailures();

  // The database outlives the engine: the world's build list and prototypes refer to it.
  AssetDatabase assets_;
  Engine engine_;
  InputFeed input_;
  UiEventSystem uiEvents_;  // after the feed: it reads the frame's input
  size_t shownFailures_ = 0;
};

}  // namespace gw
