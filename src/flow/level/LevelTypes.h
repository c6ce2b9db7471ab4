// Registers the level-loading types (boot and loading scene behaviours, the level loader and generator,
// the level-builder loaders and data) so that scene and data files can name them.
#pragma once

namespace flow {
void RegisterLevelTypes();
}  // namespace flow
