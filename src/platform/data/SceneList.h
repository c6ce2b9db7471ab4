// The scene list, assets/scenes/scenes.json (`{"scenes": ["Boot", "Loading", "PlayScene"]}`), as the
// World's build list: a scene's build index is its position, and loading it builds scenes/<name>.json.
// A scene file that fails to load leaves its scene empty and is reported as a load failure of the World
// (World::ReportLoadFailure), which ends a headless run with exit code 1 and puts an error screen in the
// window; a bad list itself is a DataFileError at start-up.
#pragma once

#include <string_view>
#include <vector>

#include "platform/data/AssetDatabase.h"
#include "platform/scene/Scene.h"

namespace gw {

// `assets` must outlive the returned definitions.
std::vector<SceneDefinition> LoadSceneList(AssetDatabase& assets,
                                           std::string_view path = "scenes/scenes.json");

}  // namespace gw
