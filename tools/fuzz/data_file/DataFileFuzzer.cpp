// A data file through the AssetDatabase with the game's component and data-asset types registered: the
// input is loaded as a scene file, as a template and as a data asset (a level is one), from an assets
// folder that holds the shipped templates and data beside it, so its placements and references resolve
// as in the game. Nothing loaded wakes: the reader is under test, not the behaviours.
#include "FuzzSupport.h"
#include "main/game/GameContent.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"

namespace {

constexpr const char* kInput = "fuzz/input.json";

// The shipped assets, linked into a folder of the run's own with the input beside them.
std::filesystem::path AssetsRoot() {
  const std::filesystem::path root = fuzz::ScratchFolder("data-file");
  for (const char* folder : {"data", "levels", "scenes", "templates"}) {
    const std::filesystem::path link = root / folder;
    if (!std::filesystem::exists(link))
      std::filesystem::create_directory_symlink(GW_ASSETS_DIR "/" + std::string(folder), link);
  }
  std::filesystem::create_directories(root / "fuzz");
  return root;
}

struct Game {
  Game() {
    fuzz::SilenceLog();
    game::RegisterGameContent();
  }
  const std::filesystem::path root = AssetsRoot();
  gw::Engine engine;
  // The shipped templates and data stay loaded from one input to the next; a database that kept the
  // input itself (a template or data asset that loaded) is replaced before the next one.
  std::unique_ptr<gw::AssetDatabase> assets = std::make_unique<gw::AssetDatabase>(root);
};

void LoadAsScene(Game& game) {
  gw::World& world = game.engine.world();
  gw::World::AwakeBarrier asleep(world);
  fuzz::Refusable([&] {
    for (gw::GameObject* root : game.assets->LoadObjects(kInput, world.activeScene()))
      world.DestroyImmediate(*root);
  });
}

// A template or a data asset that loads stays in the database.
template <typename Load>
void LoadKept(Game& game, Load load) {
  fuzz::Refusable([&] {
    load(*game.assets);
    game.assets = std::make_unique<gw::AssetDatabase>(game.root);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  fuzz::WriteFile(game.root / kInput, fuzz::Text(data, size));
  LoadAsScene(game);
  LoadKept(game, [](gw::AssetDatabase& assets) { assets.Template(kInput); });
  LoadKept(game, [](gw::AssetDatabase& assets) { assets.LoadAsset(kInput); });
  return 0;
}
