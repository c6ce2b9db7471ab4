// Registers the game-flow types (managers, cheats, level and progression data) so that scene and data
// files can name them.
#pragma once

namespace flow {
void RegisterFlowTypes();
}  // namespace flow
