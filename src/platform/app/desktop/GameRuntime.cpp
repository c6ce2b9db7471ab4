#include "platform/app/desktop/GameRuntime.h"

#include <stdexcept>

#include "platform/app/desktop/RunOptions.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/synth/SoundSynth.h"
#include "platform/data/SceneList.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace gw {

GameRuntime::GameRuntime(const std::filesystem::path& assetsDir, uint32_t seed)
    : assets_(assetsDir), engine_(seed), uiEvents_(engine_.world()) {
  RegisterPlatformTypes();
  engine_.AddSystem(input_);
  engine_.AddSystem(uiEvents_);
  engine_.world().SetBuildList(LoadSceneList(assets_));
}

GameRuntime::GameRuntime(const RunOptions& options) : GameRuntime(options.assetsDir, options.seed) {}

GameRuntime::~GameRuntime() {
  engine_.RemoveSystem(uiEvents_);
  engine_.RemoveSystem(input_);
}

void GameRuntime::RegisterPlatformTypes() {
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterPhysicsTypes();
  RegisterAudioComponents();
  SoundSynth::RegisterAll();
}

void GameRuntime::Start(const std::string& sceneName) {
  World& world = engine_.world();
  const std::vector<SceneDefinition>& scenes = world.buildList();
  if (scenes.empty())
    throw std::runtime_error(assets_.root().string() + "/scenes/scenes.json lists no scenes");
  int index = 0;
  if (!sceneName.empty()) {
    index = -1;
    std::string known;
    for (size_t i = 0; i < scenes.size(); ++i) {
      if (scenes[i].name == sceneName) index = static_cast<int>(i);
      known += (i ? ", " : "") + scenes[i].name;
    }
    if (index < 0)
      throw std::runtime_error("there is no scene \"" + sceneName + "\" (scenes: " + known + ")");
  }
  world.LoadScene(index);
  // The load happens at the end of a frame; ending an empty one now loads it before frame 1.
  world.EndOfFrame();
}

}  // namespace gw
