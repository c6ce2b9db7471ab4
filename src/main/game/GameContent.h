// Everything the game adds to the engine before the first scene loads: the component and data-asset
// types of every game library (so scene, template and level files can name them) and the icon set.
// The executable and the whole-game tests call it once at start-up; calling it again is harmless.
#pragma once

namespace game {

void RegisterGameContent();

}  // namespace game
